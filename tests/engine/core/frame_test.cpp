/*
 * Pins down the order of events within a frame by having them append their names to one trace.
 * FrameWatcher covers component hooks, routines and tweens, the PhaseHooks cover engine phases,
 * and a Probe on another object shows when a deferred Destroy takes effect. The test lets these
 * objects run a first frame, clears the trace, provokes a contact and compares the frame in which
 * it came.
 */
#include "engine/core/frame.h"
#include "engine/core/probe.h"
#include "engine/physics/physics_test.h"
#include "engine/tween/tween.h"

namespace bonko {
namespace {

/// Writes down its frame hooks and the waking of a routine of each kind.
class FrameWatcher : public Component {
public:
    explicit FrameWatcher(Trace& trace) : trace(trace) {}

private:
    void OnCreate() override
    {
        // Each routine parks on its own kind of wait, so its entry marks the point in the frame
        // where that kind is resumed.
        StartRoutine(Every<NextPhysicsStep>("after step"));
        StartRoutine(Every<NextFrame>("routine"));
        StartRoutine(Every<EndOfFrame>("end of frame"));
        // The tweens change nothing and exist for their OnUpdate. The second runs on the physics
        // clock, so its entry belongs right after the step.
        tween::Value(object(), 0.0f, 1.0f, 9, [](float) {}).OnUpdate([this] { trace.push_back("tween"); });
        tween::Value(object(), 0.0f, 1.0f, 9, [](float) {}).SetClock(TweenClock::PhysicsStep).OnUpdate([this] {
            trace.push_back("step tween");
        });
    }
    void OnPhysicsStep() override { trace.push_back("step"); }
    void OnUpdate() override { trace.push_back("update"); }
    void OnLateUpdate() override { trace.push_back("late"); }

    template <class Wait>
    Routine Every(const char* name)
    {
        for (;;) {
            co_await Wait{};
            trace.push_back(name);
        }
    }

    Trace& trace;
};

class FrameTest : public PhysicsTest {
protected:
    /// What happened in the last frame that saw a contact.
    Trace FrameOfTheContact()
    {
        // The hooks last as long as this call, so phases are written down just while the contact
        // is awaited.
        const PhaseHook input(Phase::Input, [&] { trace.push_back("input"); });
        const PhaseHook animation(Phase::Animation, [&] { trace.push_back("animation"); });
        const PhaseHook layout(Phase::Layout, [&] { trace.push_back("layout"); });
        const PhaseHook draw(Phase::Draw, [&] { trace.push_back("draw"); });
        EXPECT_TRUE(RunUntil([&] { return std::ranges::count(trace, "contact") > 0; }, 1));
        // Searches backwards for the last "input". The base() of a reverse iterator points one
        // past the element it stands for, hence the - 1. Starting there leaves out earlier frames
        // that passed without a contact.
        const auto frameStart = std::find(trace.rbegin(), trace.rend(), "input").base() - 1;
        return {frameStart, trace.end()};
    }

    Trace trace;
};

TEST_F(FrameTest, EachPartOfAFrameComesInItsPlace)
{
    Object::Create("watcher").Add<FrameWatcher>(trace);
    Object& victim = Object::Create("victim");
    victim.Add<Probe>(trace);
    RunFrames();

    // A body that appears inside a trigger is heard of after the next step.
    Box("trigger", Kind::Static, {0, 0, 0}).Require<Collider>().isTrigger = true;
    // Destroy is deferred: the victim, doomed during physics, still gets its update and late
    // update, and goes after the end of the frame.
    Box("body", Kind::Dynamic, {0, 0, 0}).Require<ContactRecorder>().onContact = [&] {
        trace.push_back("contact");
        Destroy(victim);
    };
    trace.clear();
    EXPECT_EQ(FrameOfTheContact(), (Trace{"input", "step", "step tween", "contact", "after step", "update",
                                          "victim update", "routine", "tween", "animation", "late", "victim late",
                                          "layout", "draw", "end of frame", "victim disable", "victim destroy"}));
}

}
}
