/*
 * Lets a component switch itself on and off and own routines. `CallAfter` and `CallEvery` wrap a
 * function in a coroutine and pass it to `StartRoutine`, which records the handle in `routines` so
 * that `StopAllRoutines` can end it later.
 */
#include "engine/core/component.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

Routine Delayed(float seconds, std::function<void()> call)
{
    co_await WaitSeconds{seconds};
    call();
}

Routine Repeating(float firstSeconds, float intervalSeconds, std::function<void()> call)
{
    // Counted from the start, so that rounding up to whole frames does not drift.
    for (double due = Time::preciseTime() + firstSeconds;; due += intervalSeconds) {
        co_await WaitSeconds{static_cast<float>(due - Time::preciseTime())};
        Guarded(call);
    }
}

}

void Component::SetEnabled(bool enabled)
{
    hookState.enabled = enabled;
    if (host)
        Global<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // A dying component has had its routines stopped already, so one started now would escape
    // that.
    if (!alive() || hookState.dying || !host->activeInHierarchy())
        return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.running(); });
    return Global<RoutineScheduler>().Start(std::move(routine), routines);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call)
{
    return StartRoutine(Delayed(seconds, std::move(call)));
}

RoutineHandle Component::CallEvery(float firstSeconds, float intervalSeconds, std::function<void()> call)
{
    return StartRoutine(Repeating(firstSeconds, intervalSeconds, std::move(call)));
}

void Component::StopAllRoutines()
{
    // One at a time: a guard in a stopped routine may start or stop others.
    for (size_t count = routines.size(); count > 0 && !routines.empty(); --count) {
        // Taken out of the list before it is stopped, because stopping may change the list.
        const RoutineHandle oldest = std::move(routines.front());
        routines.erase(routines.begin());
        oldest.Stop();
    }
}

}
