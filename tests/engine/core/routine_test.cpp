/*
 * Checks how routines wait, nest, stop and fail when a component runs them. The routines leave
 * their marks in the trace, and Guards on their stacks show when a routine's locals are destroyed,
 * whether it finished or was stopped. Tests start them on one host, run a counted number of frames
 * and then look at the trace, the handles or the counters. Calls made by CallAfter and CallEvery
 * are held to the same rules.
 */
#include "engine/core/probe.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

class RoutineTest : public ProbeTest {
protected:
    struct Guard {
        Trace& trace;
        const char* name;
        // Runs when the routine holding the guard returns, and equally when it is stopped while
        // waiting.
        ~Guard() { trace.push_back(name); }
    };

    Routine Inner()
    {
        const Guard guard{trace, "inner guard"};
        co_await WaitSeconds{1};
        trace.push_back("inner done");
    }

    Routine Outer()
    {
        const Guard guard{trace, "outer guard"};
        co_await Inner();
        trace.push_back("outer done");
    }

    // Stores how many frames the wait took. The wait is taken by value, so the routine keeps its
    // own copy while suspended; the counter behind the pointer has to outlive the routine.
    template <class Wait>
    Routine CountFrames(Wait wait, std::int64_t* frames)
    {
        const std::int64_t start = Time::frameCount();
        co_await wait;
        *frames = Time::frameCount() - start;
    }

    Routine DestroySelf()
    {
        const Guard guard{trace, "guard"};
        // Destroys the routine's own host while the routine is running. It cannot be cut off in
        // the middle of a step, so it goes on to the next co_await, where its guard runs and it is
        // never resumed.
        DestroyNow(host.object());
        trace.push_back("ran on");
        co_await NextFrame{};
        trace.push_back("resumed");
    }

    Routine EveryEndOfFrame()
    {
        for (;;) {
            co_await EndOfFrame{};
            trace.push_back("end");
        }
    }

    static Routine Throw()
    {
        co_await NextFrame{};
        throw std::runtime_error("tripped");
    }

    Routine CallThrow()
    {
        co_await Throw();
        trace.push_back("unreachable");
    }

    Component& host = Object::Create("host").Add<Component>();
};

TEST_F(RoutineTest, ANestedRoutineReturnsInTheSameFrameAndDisablingStopsNothing)
{
    const RoutineHandle handle = host.StartRoutine(Outer());
    host.SetEnabled(false);
    RunFrames(59);
    EXPECT_TRUE(handle.running());
    RunFrames();
    // One second is 60 frames. The inner routine's locals are gone before the outer one continues,
    // and both finish in that same frame.
    EXPECT_EQ(trace, (Trace{"inner done", "inner guard", "outer done", "outer guard"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StoppingOrDeactivatingRunsTheGuardsAtOnce)
{
    // Starting runs a routine up to its first wait, so both guards exist by the time of Stop, and
    // they go from the inside out.
    host.StartRoutine(Outer()).Stop();
    EXPECT_EQ(TakeTrace(), (Trace{"inner guard", "outer guard"}));

    host.StartRoutine(Outer());
    host.object().SetActive(false);
    EXPECT_EQ(TakeTrace(), (Trace{"inner guard", "outer guard"}));
    // An inactive object takes on no routines: the handle comes back already at rest.
    EXPECT_FALSE(host.StartRoutine(Outer()).running());
}

TEST_F(RoutineTest, OneStoppedInItsOwnStepRunsOnToItsNextWait)
{
    host.StartRoutine(DestroySelf());
    RunFrames(2);
    EXPECT_EQ(trace, (Trace{"ran on", "guard"}));
}

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks)
{
    Time::SetTimeScale(0.5f);
    std::int64_t scaled = 0, real = 0, step = 0, satisfied = 0;
    host.StartRoutine(CountFrames(WaitSeconds{1}, &scaled));
    host.StartRoutine(CountFrames(WaitRealSeconds{1}, &real));
    host.StartRoutine(CountFrames(NextPhysicsStep{}, &step));
    host.StartRoutine(CountFrames(WaitUntil{[] { return true; }}, &satisfied));
    host.StartRoutine(EveryEndOfFrame());
    RunFrames(130);
    // At half speed one scaled second takes 120 frames and a real one 60. A condition that already
    // holds still costs one frame.
    EXPECT_EQ(std::tuple(scaled, real, step, satisfied), std::tuple(120, 60, 3, 1));
    EXPECT_EQ(trace.size(), 130u);
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsKeepScaledTimeWithoutDriftAndEndAsRoutinesDo)
{
    int delayed = 0, repeated = 0;
    const RoutineHandle once = host.CallAfter(0.5f, [&] { ++delayed; });
    const RoutineHandle every = host.CallEvery(0.25f, 0.31f, [&] {
        // An exception from one repeat is logged and must not end the series.
        if (++repeated == 2)
            throw std::runtime_error("hiccup");
    });
    Time::SetTimeScale(0.5f);
    RunSeconds(0.9f);
    // The last call falls at 0.25 + 321 * 0.31 = 99.76, which makes 322. A frame is 1/120 of a
    // scaled second here, so 0.31 is 37.2 frames; counting from the frame of the last call would
    // round that up to 38 and yield just 316.
    EXPECT_EQ(std::pair(delayed, repeated), std::pair(0, 1));
    // 100.05 scaled seconds in all: a call at 0.25, 0.56 and so on, however the frames fall.
    RunSeconds(199.2f);
    EXPECT_EQ(std::pair(delayed, repeated), std::pair(1, 322));
    EXPECT_EQ(log.TakeErrors("hiccup"), 1);
    EXPECT_FALSE(once.running());
    EXPECT_TRUE(every.running());
    // Stopping a finished call, or a handle that never had one, does nothing.
    once.Stop();
    RoutineHandle().Stop();

    host.object().SetActive(false);
    EXPECT_FALSE(every.running());
    EXPECT_FALSE(host.CallAfter(0, [&] { ++delayed; }).running());
    // Waking the object does not bring back what its deactivation ended, so the counts stay as
    // they were.
    host.object().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(std::pair(delayed, repeated), std::pair(1, 322));
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged)
{
    const RoutineHandle handle = host.StartRoutine(CallThrow());
    RunFrames(2);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(trace.empty());
    // The exception passes through the awaiting routine, skipping its remaining line, and is
    // logged once for the chain, not once per routine.
    EXPECT_EQ(log.TakeErrors("tripped"), 1);
}

}
}
