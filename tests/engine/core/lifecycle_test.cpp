/*
 * Checks when component hooks run, and in what order, as objects are built, activated, paused,
 * reparented and destroyed. Most tests put Probes on objects, run frames and compare the trace,
 * taking it in between so that a check sees just what is new. Plans hung on a Probe let a test
 * destroy or deactivate things from inside a hook, where the engine is in the middle of its pass.
 * Destroy waits for the end of the frame, while DestroyNow acts at once.
 */
#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/frame.h"
#include "engine/core/prefab.h"
#include "engine/core/probe.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, HooksWaitForTheWholePrefabAndFollowExecutionOrder)
{
    const Prefab<Probe> prefab("root", [&](Object& root) {
        root.Add<Probe>(trace);
        // The lower order puts this child ahead of its own parent.
        root.AddChild("early").Add<Probe>(trace, -1);
        Object& hidden = root.AddChild("hidden");
        hidden.Add<Probe>(trace);
        hidden.SetActive(false);
        // Components are in place by now, yet no hook may run before the whole tree is built.
        EXPECT_TRUE(trace.empty());
    });
    const Ref<Probe> copy = Instantiate(prefab);
    // Create and enable come as a pair for one component before the next has its turn. The hidden
    // object gets neither, as it is not active.
    EXPECT_EQ(TakeTrace(), (Trace{"early create", "early enable", "root create", "root enable"}));

    RunFrames();
    EXPECT_EQ(TakeTrace(),
              (Trace{"early first", "root first", "early update", "root update", "early late", "root late"}));

    DestroyNow(copy->object());
    // Unlike creation, destruction goes in two rounds: everything is disabled before anything is
    // destroyed.
    EXPECT_EQ(TakeTrace(), (Trace{"early disable", "root disable", "early destroy", "root destroy"}));
    EXPECT_FALSE(copy);
    EXPECT_THROW(copy->enabled(), std::logic_error);
}

TEST_F(LifecycleTest, AnObjectThatBowsOutOnCreationGetsNoFirstFrame)
{
    const auto make = [&](const char* name, void (*bowOut)(Object&)) -> Ref<Object> {
        return BuildObject(name, {}, [&](Object& root) {
            // The plan can be set after Add because the create hook waits until the building is
            // done.
            root.Add<Probe>(trace).plans["create"] = [&root, bowOut] { bowOut(root); };
        });
    };
    const Ref<Object> shy = make("shy", [](Object& self) { self.SetActive(false); });
    make("twin", [](Object& self) { Destroy(self); });
    RunFrames();
    // Neither was ever enabled, so the twin is destroyed without a disable.
    EXPECT_EQ(TakeTrace(), (Trace{"shy create", "twin create", "twin destroy"}));

    // Create is not repeated: waking takes up at enable, and the first frame that was missed comes
    // now.
    shy->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Trace{"shy enable", "shy first", "shy update", "shy late"}));
}

TEST_F(LifecycleTest, AHookMayDestroyItselfItsParentAndThoseYetToRun)
{
    Object& parent = Object::Create("parent");
    auto& killer = parent.AddChild("killer").Add<Probe>(trace);
    parent.AddChild("victim").Add<Probe>(trace);
    Object::Create("bystander").Add<Probe>(trace);
    killer.plans["update"] = [&] { DestroyNow(killer.object()); };
    // Runs inside the killer's own destruction, takes down the parent and with it the victim, then
    // throws. The exception must be logged without keeping the bystander from its update.
    killer.plans["destroy"] = [&] {
        DestroyNow(parent);
        throw std::runtime_error("last words");
    };
    trace.clear();

    RunFrames();
    // The three entries skipped are the first-frame hooks of killer, victim and bystander.
    EXPECT_EQ(Trace(trace.begin() + 3, trace.end()),
              (Trace{"killer update", "killer disable", "killer destroy", "victim disable", "victim destroy",
                     "bystander update", "bystander late"}));
    EXPECT_EQ(log.TakeErrors("last words"), 1);
}

TEST_F(LifecycleTest, DestroyingTwiceOrNothingIsHarmlessAndAComponentMayGoAlone)
{
    Object& host = Object::Create("host");
    Probe& doomed = host.Add<Probe>(trace);
    const Ref<Probe> kept = host.AddChild("kept").Add<Probe>(trace);
    RunFrames();
    TakeTrace();

    Destroy(Ref<Object>());
    DestroyNow(Ref<Component>());
    Destroy(doomed);
    Destroy(doomed);
    DestroyNow(doomed);
    DestroyNow(doomed);
    // Two deferred and two immediate requests still give one disable and one destroy. The child is
    // unaffected, since just the component went and not its object.
    EXPECT_EQ(TakeTrace(), (Trace{"host disable", "host destroy"}));
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Trace{"kept update", "kept late"}));

    Destroy(host);
    // The later date must not put off the destruction already due at the end of this frame.
    Destroy(host, 5);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Trace{"kept update", "kept late", "kept disable", "kept destroy"}));
    EXPECT_FALSE(kept);
    // Runs past the five seconds, when the second request would fall due, to show that nothing
    // more comes of it.
    RunSeconds(6);
    EXPECT_TRUE(trace.empty());
}

TEST_F(LifecycleTest, PauseAndResumeComeOncePerChangeToTheActiveOnly)
{
    Object::Create("awake").Add<Probe>(trace);
    Object& asleep = Object::Create("asleep");
    asleep.Add<Probe>(trace);
    asleep.SetActive(false);
    int heard = 0;
    Application::onPause().Add(Owner::Nobody(), [&](bool) { ++heard; });
    TakeTrace();

    // A window that is shown as the game starts is no resume.
    Application::SetPaused(false);
    Application::SetPaused(true);
    // A repeated call changes nothing, so it is not reported. Together with the resume below that
    // makes two events, and the sleeping object hears of neither.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(TakeTrace(), (Trace{"awake pause", "awake resume"}));
    EXPECT_EQ(heard, 2);
}

TEST_F(LifecycleTest, WhatIsMadeLateInAFrameHasItsFirstFrameBeforeDrawing)
{
    auto& maker = Object::Create("maker").Add<Probe>(trace);
    maker.plans["late"] = [&] { Object::Create("made").Add<Probe>(trace); };
    const PhaseHook draw(Phase::Draw, [&] { trace.push_back("draw"); });
    RunFrames();
    // The new object is made after the updates of this frame, but its first-frame hook still comes
    // ahead of drawing.
    EXPECT_EQ(Trace(trace.end() - 2, trace.end()), (Trace{"made first", "draw"}));
}

TEST_F(LifecycleTest, ADelayedDestroyCountsScaledTime)
{
    const Ref<Object> object = Object::Create("fuse");
    Destroy(object, 0.5f);
    Time::SetTimeScale(0.5f);
    // At half speed 0.9 s count as 0.45, short of the fuse's 0.5; another 0.2 s bring it to 0.55.
    RunSeconds(0.9f);
    EXPECT_TRUE(object);
    RunSeconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, AnEventSkipsListenersWhoseOwnerDiedEvenDuringThePass)
{
    Object& owner = Object::Create("owner");
    Event<int> event;
    int sum = 0;
    // The listener captures its own id by reference, which works because it first runs in Invoke,
    // when the id has been assigned.
    const ListenerId once = event.Add(Owner::Nobody(), [&](int value) {
        event.Remove(once);
        DestroyNow(owner);
        sum += value;
    });
    event.Add(owner, [&](int) { sum += 100; });
    // The first pass adds 1 and must skip the second listener, whose owner has just died; the
    // second pass finds nobody. A sum of 101 or 2 would betray either mistake.
    event.Invoke(1);
    event.Invoke(1);
    EXPECT_EQ(sum, 1);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldOrTheLocalPose)
{
    Object& parent = Object::Create("parent");
    parent.SetPose({{1, 2, 3}, Euler(0, 90, 0)});
    parent.SetLocalScale(2);
    Object& child = parent.AddChild("child", kForward);
    // Forward (0, 0, 1) is doubled by the scale and turned to +x by the yaw, then moved by the
    // parent: (1 + 2, 2, 3).
    EXPECT_LT(glm::distance(child.position(), Vec3(3, 2, 3)), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_EQ(child.localScale(), Vec3(2));

    child.SetParent(parent, Keep::LocalPose);
    // Now the local (3, 2, 3) is kept: doubled to (6, 4, 6), turned to (6, 4, -6) and moved by (1,
    // 2, 3).
    EXPECT_LT(glm::distance(child.position(), Vec3(7, 6, -3)), 1e-5f);
    // The child already hangs below the parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(LifecycleTest, WhatMovesInPhysicsStepsIsDrawnMovingEvenly)
{
    Object& mover = Object::Create("mover");
    Object& rider = mover.AddChild("rider");
    // One unit per second, but applied in whole physics steps, which do not line up with frames.
    // The drawn position must smooth this out to kFrameSeconds units a frame, for a child as well.
    const PhaseHook step(Phase::Physics, [&] { mover.Translate(kRight * Time::kPhysicsStep); });
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider.drawPosition().x;
        RunFrames();
        EXPECT_NEAR(rider.drawPosition().x - before, kFrameSeconds, 1e-5);
    }
    // A move made outside the physics steps is a jump and is drawn at once, without gliding there.
    mover.SetPosition(kUp);
    EXPECT_EQ(rider.drawPosition(), kUp);
}

}
}
