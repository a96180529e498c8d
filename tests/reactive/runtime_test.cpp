/*
 * Tests how the VorlanRx runtime orders work within a frame, which clocks its delays follow, and
 * how routines, functions and waits begin, end and fail. Several tests append words to a shared
 * trace, advance a known number of frames and compare the whole trace, which checks order and
 * count at once. Worker threads are joined before the next frame runs, so what they handed over is
 * already queued by then.
 */
#include <thread>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "reactive/samples/test_vorlan_rx.h"
#include "reactive/waits.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

class RuntimeTest : public ReactiveTest {
protected:
    // The action keeps a pointer to the fixture, so it must not run after the test has ended.
    VorlanRx::Action Tracer(std::string name)
    {
        return [this, name] { trace += name + " "; };
    }
    // Reading empties the trace, so the next comparison sees only what was added since.
    std::string TakeTrace() { return std::exchange(trace, ""); }

    // The coroutine keeps only a reference to the wait, so the wait must outlive the routine.
    template <class Wait>
    Routine TraceAfter(Wait& wait)
    {
        co_await wait;
        trace += "resumed ";
    }

    std::string trace;
};

TEST_F(RuntimeTest, AFrameRunsPostedThenDelayedActionsThenEmits)
{
    VorlanRx::onUpdate().Subscribe(Tracer("update"));
    std::thread([&] {
        VorlanRx::RunActionDelayScaledTime(Tracer("delayed"), 0);
        // The exception is logged and does not keep the action posted after it from running.
        VorlanRx::RunAction([] { throw std::runtime_error("boom"); });
        VorlanRx::RunAction(Tracer("posted"));
    }).join();
    // Called on the main thread, a zero delay runs ahead of the posted actions. The same call from
    // the worker only arrives with the first frame, so its action runs in the second, after that
    // frame's posted one.
    VorlanRx::RunActionDelayScaledTime(Tracer("now"), 0);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "now posted update ");
    EXPECT_EQ(log.TakeErrors("boom"), 1);

    std::thread([&] { VorlanRx::RunAction(Tracer("posted")); }).join();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "posted delayed update ");
}

TEST_F(RuntimeTest, DelaysCountOnTheirOwnClockFromTheFirstUpdateThatSeesThem)
{
    Object& owner = Object::Create("owner");
    Time::SetTimeScale(0);
    VorlanRx::RunActionDelayScaledTime(Tracer("scaled"), 0.01f);
    // This action belongs to the owner destroyed below, so it must never reach the trace.
    VorlanRx::RunActionDelayUnscaledTime(Tracer("orphan"), 0.01f, owner);
    VorlanRx::RunActionDelayUnscaledTime(
        [&] {
            VorlanRx::RunActionDelayUnscaledTime(Tracer("chained"), 0.01f);
            throw std::runtime_error("boom");
        },
        0.49f);
    Destroy(owner);

    // The first frame only starts the count, so the 0.49 seconds run out in the 31st. That fits
    // frames of a sixtieth of a second, 30 of which make 0.5.
    RunFrames(30);
    EXPECT_EQ(log.TakeErrors(), 0);
    RunFrames();
    EXPECT_EQ(log.TakeErrors("boom"), 1);
    // The orphan went with its owner, the scaled delay stands still at time scale 0, and the
    // chained one has only just been asked for. The throw that followed does not undo that
    // request, so it runs a frame later.
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "chained ");

    Time::SetTimeScale(1);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "scaled ");
}

TEST_F(RuntimeTest, WhatTheFirstSceneAsksForWaitsForTheFirstFrame)
{
    EngineTest::Restart();
    const Subject<> subject;
    subject.Subscribe(Tracer("emitted"));
    NextFrame nextFrame;

    subject.Emit();
    WaitToken<>::CreateHasResulted().OnFinish([&](auto) { trace += "finished "; });
    // Before AutoInitialize a routine is accepted but not yet running, just as the emission and
    // the callback above are held back.
    EXPECT_FALSE(VorlanRx::RunRoutine(TraceAfter(nextFrame)).running());
    VorlanRx::AutoInitialize();
    EXPECT_EQ(trace, "");
    // Two frames are needed, because the routine starts in the first and its own wait ends in a
    // later one.
    RunFrames(2);
    EXPECT_EQ(trace, "emitted finished resumed ");
}

TEST_F(RuntimeTest, RoutinesFromOtherThreadsNeedTheAsyncFormAndOutliveScenes)
{
    const auto gate = WaitToken<>::Create();
    WaitToken<RoutineHandle> kept;
    WaitToken<RoutineHandle> stopped;
    std::thread([&] {
        VorlanRx::RunRoutine(TraceAfter(gate));
        kept = VorlanRx::RunRoutineAsync(TraceAfter(gate));
        stopped = VorlanRx::RunRoutineAsync(TraceAfter(gate));
    }).join();
    EXPECT_EQ(log.TakeErrors("Only call RunRoutine in main thread, use RunRoutineAsync instead"), 1);
    // The async form leaves the start to the main thread, so its token holds no handle until a
    // frame has run.
    EXPECT_FALSE(kept.IsFinished());

    RunFrames();
    std::thread([&] { VorlanRx::StopRunRoutine(stopped.Result()); }).join();
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    RunFrames();
    EXPECT_TRUE(kept.Result().running());

    std::thread([&] { gate.Cancel(); }).join();
    RunFrames();
    // One word only: the refused routine never began, the stopped one ended before the gate
    // opened, and the kept one outlived the scene load. Cancelling the gate resumes its waiter
    // just as a result would.
    EXPECT_EQ(trace, "resumed ");
}

TEST_F(RuntimeTest, FunctionsFinishTheirTokensWithWhatTheyReturnOrThrow)
{
    // The exception does not reach the caller; it is logged and becomes the token's fault.
    EXPECT_TRUE(VorlanRx::RunFunc([]() -> int { throw std::runtime_error("boom"); }).IsFaulted());
    EXPECT_EQ(log.TakeErrors("boom"), 1);

    const WaitToken<int> delayed = VorlanRx::RunFuncDelay([] { return 7; }, 0.1f, true);
    EXPECT_FALSE(delayed.IsFinished());
    RunSeconds(0.2f);
    EXPECT_EQ(delayed.Result(), 7);
}

TEST_F(RuntimeTest, PauseAndQuitAreEmitted)
{
    VorlanRx::onApplicationPause().Subscribe([&](bool paused) { trace += paused ? "pause " : "resume "; });
    VorlanRx::onApplicationQuit().Subscribe(Tracer("quit"));
    Application::SetPaused(true);
    Application::SetPaused(false);
    // Restarting the engine is what brings the quit emission here.
    Restart();
    EXPECT_EQ(trace, "pause resume quit ");
}

TEST_F(RuntimeTest, AnUnscaledWaitTakesItsFullTimeEachTimeItIsAwaited)
{
    Time::SetTimeScale(0);
    WaitForSecondsUnscaledTime wait(0.49f);
    for (int round = 0; round < 2; ++round) {
        // A second passes before each await, so a wait that counted from its construction or its
        // previous use would already be over.
        RunSeconds(1);
        VorlanRx::RunRoutine(TraceAfter(wait));
        RunFrames(29);
        EXPECT_EQ(trace, "");
        // The count begins at the await itself, so the 30th frame ends it, one sooner than a delay
        // that waits for its first update.
        RunFrames();
        EXPECT_EQ(TakeTrace(), "resumed ");
    }
}

TEST_F(RuntimeTest, TaskAndCallbackWaitsEndWithWhatTheyWatch)
{
    WaitForTaskEnd faulting([] { throw std::runtime_error("boom"); });
    // Waiting for the task first makes sure that it has failed before the wait is asked.
    faulting.task().Wait();
    EXPECT_FALSE(faulting.keepWaiting());
    EXPECT_TRUE(faulting.Exception());

    WaitForTaskEnd canceled(Task<>::Pending());
    EXPECT_TRUE(canceled.keepWaiting());
    canceled.task().Cancel();
    EXPECT_FALSE(canceled.keepWaiting());
    EXPECT_EQ(log.TakeErrors("Task Canceled"), 1);

    std::function<void()> callback = Tracer("earlier");
    // The wait hooks itself into the caller's function, so it must be made before the thread
    // copies that function. The action held there earlier still runs.
    const WaitForActionInvoke invoke(callback);
    EXPECT_TRUE(invoke.keepWaiting());
    std::thread(callback).join();
    EXPECT_FALSE(invoke.keepWaiting());
    EXPECT_EQ(trace, "earlier ");
}

TEST_F(RuntimeTest, TheSampleTimesOutBeforeItsTokenFinishes)
{
    Object::Create("sample").Add<Examples::TestVorlanRx>();
    Input::FeedKey("3", true);
    RunSeconds(3.2f);
    // The time-out is logged within 3.2 seconds, while the token goes on and finishes once in the
    // two seconds after that.
    EXPECT_TRUE(log.Contains("Wait TimeOut") && !log.Contains("Wt finished"));
    RunSeconds(2);
    EXPECT_EQ(log.Count("Wt finished"), 1);
}

TEST_F(RuntimeTest, TheSampleAnswersEachButtonOnItsOwnClock)
{
    Object::Create("sample").Add<Examples::TestVorlanRx>();
    RunFrames();
    const auto click = [](bool down) {
        const Vec2 spot{10, 10};
        down ? Input::FeedTouchDown(0, spot) : Input::FeedTouchUp(0, spot);
    };
    const auto key = [](std::string_view name) { return [name](bool down) { Input::FeedKey(name, down); }; };
    const struct {
        std::function<void(bool)> press;
        float wait;
        const char* logged;
    } cases[] = {
        {click, 0, "Nothing in your eyes"},
        {key(Input::kRightMouseButton), 1, "Delay"},
        {key("2"), 0, "OnTimeout"},
    };
    for (const auto& [press, wait, logged] : cases) {
        press(true);
        RunFrames();
        // A case without a wait must answer in the frame of its press, and the delayed one must
        // still be silent. The count after the release shows that holding or letting go brings no
        // second answer.
        EXPECT_EQ(log.Count(logged), wait > 0 ? 0 : 1) << logged;
        RunSeconds(wait + 0.1f);
        press(false);
        RunFrames();
        EXPECT_EQ(log.Count(logged), 1) << logged;
    }
}

}
}
