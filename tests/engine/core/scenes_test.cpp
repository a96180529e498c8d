/*
 * Checks in what order scene loading calls the hooks of old and new objects, by comparing a trace
 * of text lines. Two small scenes are registered for every test, and their probes write into the
 * fixture's shared trace. A load is only requested at first and carried out by a later frame, so
 * the tests ask, run frames and then compare.
 */
#include "engine/core/probe.h"
#include "engine/core/scenes.h"

namespace bonko {
namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest()
    {
        for (const std::string name : {"a", "b"}) {
            // The builder runs at load time, after the loop has ended, so it holds its own copy of
            // the name.
            Scenes::Register(name, [this, name](Scene& scene) {
                scene.Create(name + "1").Add<Probe>(trace);
                scene.Create(name + "2").Add<Probe>(trace);
            });
        }
    }

    /// The trace of one frame, without its updates.
    Trace TraceOfAFrame()
    {
        trace.clear();
        RunFrames();
        std::erase_if(trace,
                      [](const std::string& line) { return line.ends_with("update") || line.ends_with("late"); });
        return trace;
    }
};

TEST_F(ScenesTest, ALoadGoesFromTheOldSceneToTheNewInOrder)
{
    Scenes::onLoaded().Add(Owner::Nobody(), [&](Scene&, LoadMode) { trace.push_back("loaded"); });
    Scenes::AddStartupHook([&] { trace.push_back("start-up"); });
    Scenes::Load("a");
    // The trace is emptied after Load returns, so these lines can only come from the frame itself.
    EXPECT_EQ(TraceOfAFrame(), (Trace{"a1 create", "a1 enable", "a2 create", "a2 enable", "loaded", "start-up",
                                      "a1 first", "a2 first"}));

    const Ref<Object> kept = Object::Create("kept");
    Scenes::KeepAcrossLoads(*kept);
    Scenes::Load("b");
    // No "start-up" this time: the hook ran for the first load and isn't repeated.
    EXPECT_EQ(TraceOfAFrame(), (Trace{"a1 disable", "a2 disable", "a1 destroy", "a2 destroy", "b1 create", "b1 enable",
                                      "b2 create", "b2 enable", "loaded", "b1 first", "b2 first"}));
    EXPECT_TRUE(kept);
    // b1, b2 and the kept object.
    EXPECT_EQ(Scenes::objectCount(), 3);
}

TEST_F(ScenesTest, HeldLoadsActivateInTheOrderAsked)
{
    const auto first = Scenes::LoadAsync("a");
    const auto second = Scenes::LoadAsync("b");
    first->allowActivation = false;
    RunFrames(5);
    // The second load waits at 0.9 behind the held first one, though its own activation is
    // allowed.
    EXPECT_EQ(std::pair(first->progress, second->progress), std::pair(0.9f, 0.9f));

    first->allowActivation = true;
    ASSERT_TRUE(RunUntil([&] { return second->done(); }));
    EXPECT_TRUE(first->done());
    EXPECT_EQ(Scenes::active().name, "b");

    EXPECT_FALSE(Scenes::LoadAsync("nowhere"));
    EXPECT_EQ(log.TakeErrors("Unknown scene \"nowhere\""), 1);
}

TEST_F(ScenesTest, AnAdditiveSceneComesAndGoesBesideTheActiveOne)
{
    Scenes::Load("a");
    Scenes::Load("b", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Scenes::active().name, "a");
    EXPECT_EQ(Scenes::Find("b2")->scene().name, "b");

    Scenes::Unload(Scenes::FindLoaded("b"));
    EXPECT_EQ(TraceOfAFrame(), (Trace{"b1 disable", "b2 disable", "b1 destroy", "b2 destroy"}));
}

}
}
