/*
 * Both `keepWaiting` methods here are polls: true means ask again, and the call that returns false
 * also settles what the wait leaves behind.
 */
#include "reactive/waits.h"

#include "base/log.h"
#include "engine/core/time.h"

namespace bonko {

WaitForTaskEnd::WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread)
    : awaited(Task<>::Run(std::move(actionToExecuteInAnotherThread)))
{}

WaitForTaskEnd::WaitForTaskEnd(Task<> task, bool startTask) : awaited(std::move(task))
{
    if (startTask)
        awaited.Start();
}

bool WaitForTaskEnd::keepWaiting()
{
    if (!awaited.isCompleted())
        return true;
    if (awaited.isCanceled())
        Log::Error("Task Canceled");
    exception = awaited.exception();
    return false;
}

bool WaitForSecondsUnscaledTime::keepWaiting()
{
    const double now = Time::preciseUnscaledTime();
    // The first poll sets the deadline: at 12.0 with a `waitTime` of 3 it is 15.0.
    if (waitUntilTime < 0)
        waitUntilTime = now + waitTime;
    if (now < waitUntilTime)
        return true;
    Reset();
    return false;
}

WaitForActionInvoke::WaitForActionInvoke(std::function<void()>& action)
{
    // The callback shares ownership of the flag, so it can still be called after the waiter is
    // gone.
    action = [earlier = std::move(action), invoked = invoked] {
        if (earlier)
            earlier();
        *invoked = true;
    };
}

}
