/*
 * Runs coroutines in slices between waits. Starting one makes a run and steps it at once; later
 * passes step the runs whose resume point has come and whose wait is over. A co_await on a wait
 * writes the run's single Wait before suspending, while awaiting another routine moves the run's
 * innermost frame down and finishing it moves the frame back up. The scheduler owns the runs and
 * drops ended ones at the end of a pass; handles only refer to them weakly.
 */
#include "engine/core/routine.h"

#include "base/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

/// Frame times do not add up exactly; without this a one-second wait could take a frame too many.
constexpr double kDeadlineSlack = 1e-6;

struct Wait {
    ResumePoint point = ResumePoint::AfterUpdate;
    std::int64_t frame = Time::frameCount();
    double (*clock)() = nullptr;
    double deadline = 0;
    const void* polled = nullptr;
    bool (*keepWaiting)(const void*) = nullptr;

    bool Over() const
    {
        if (clock)
            return clock() + kDeadlineSlack >= deadline;
        // With neither clock nor poll the wait is over at once, and only the frame check in
        // WaitsAt makes it last.
        return !keepWaiting || !keepWaiting(polled);
    }
};

}

/// One started routine, with the routines nested in it.
struct RoutineRun {
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    bool stepping = false;
    bool ended = false;

    // An AfterUpdate wait set in frame 10 is not due before frame 11, even if the update pass of
    // frame 10 is still to come.
    bool WaitsAt(ResumePoint point) const
    {
        return !ended && wait.point == point && (point != ResumePoint::AfterUpdate || wait.frame < Time::frameCount());
    }

    void StepIfDue()
    {
        stepping = true;
        if (!Guarded([this] { ResumeIfOver(); }))
            ended = true;
        stepping = false;
        if (ended)
            End();
    }

    void End()
    {
        ended = true;
        // A coroutine must not be destroyed while it executes, so a stop from within its own step
        // is finished by StepIfDue, which calls this again.
        if (!stepping)
            outermost = {};
    }

private:
    void ResumeIfOver()
    {
        // Polling may itself stop the routine, so ended is read after Over.
        if (!wait.Over() || ended)
            return;
        innermost.resume();
        if (!outermost.coroutine().done())
            return;
        ended = true;
        if (const auto exception = outermost.coroutine().promise().exception)
            std::rethrow_exception(exception);
    }
};

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::Return::await_suspend(Frame finished) const noexcept
{
    const Promise& promise = finished.promise();
    if (!promise.caller)
        return std::noop_coroutine();
    return promise.run->innermost = promise.caller;
}

std::coroutine_handle<> Promise::Call::await_suspend(Frame caller) const noexcept
{
    callee.promise().caller = caller;
    callee.promise().run = caller.promise().run;
    // Transferring straight to the callee starts it within the same step, so a nested call costs
    // no frame.
    return caller.promise().run->innermost = callee;
}

void Promise::Call::await_resume() const
{
    if (callee && callee.promise().exception)
        std::rethrow_exception(callee.promise().exception);
}

std::suspend_always Promise::await_transform(NextFrame)
{
    run->wait = {};
    return {};
}

std::suspend_always Promise::await_transform(EndOfFrame)
{
    run->wait = {.point = ResumePoint::EndOfFrame};
    return {};
}

std::suspend_always Promise::await_transform(NextPhysicsStep)
{
    run->wait = {.point = ResumePoint::AfterPhysicsStep};
    return {};
}

std::suspend_always Promise::await_transform(WaitSeconds wait)
{
    // Asked for at 5.0, a wait of one second ends once the clock reads 5.999999 or more.
    run->wait = {.clock = Time::preciseTime, .deadline = Time::preciseTime() + wait.seconds};
    return {};
}

std::suspend_always Promise::await_transform(WaitRealSeconds wait)
{
    run->wait = {.clock = Time::preciseUnscaledTime, .deadline = Time::preciseUnscaledTime() + wait.seconds};
    return {};
}

std::suspend_always Promise::Poll(const void* object, bool (*keepWaiting)(const void*))
{
    // A condition already met becomes a plain wait for the next frame. Otherwise only the address
    // is kept, so the object must outlive the wait.
    run->wait = keepWaiting(object) ? Wait{.polled = object, .keepWaiting = keepWaiting} : Wait{};
    return {};
}

bool RoutineHandle::running() const
{
    const auto live = run.lock();
    return live && !live->ended;
}

void RoutineHandle::Stop() const
{
    if (const auto live = run.lock())
        live->End();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::vector<RoutineHandle>& owned)
{
    if (!routine.coroutine())
        return {};
    const auto run = std::make_shared<RoutineRun>();
    run->innermost = routine.coroutine();
    run->innermost.promise().run = run.get();
    run->outermost = std::move(routine);
    runs.push_back(run);
    owned.emplace_back(run);
    run->StepIfDue();
    return RoutineHandle(run);
}

void RoutineScheduler::Resume(ResumePoint point)
{
    // Routines started during this pass have had their first step and wait for the next pass.
    for (size_t index = 0, count = runs.size(); index < count; ++index) {
        // A step may start routines and so move the vector's storage, but the run itself stays
        // where it is.
        if (RoutineRun& run = *runs[index]; run.WaitsAt(point))
            run.StepIfDue();
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

}
