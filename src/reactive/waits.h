#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "base/task.h"

// Things for a routine to `co_await`.
namespace bonko {

/// Waits until a task has ended in any way. A canceled one is logged.
class WaitForTaskEnd {
public:
    /// Runs the action in the background.
    explicit WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread);
    explicit WaitForTaskEnd(Task<> task, bool startTask = false);

    bool keepWaiting();
    const Task<>& task() const { return awaited; }
    /// What faulted the task, once the wait is over; else null.
    std::exception_ptr Exception() const { return exception; }

private:
    Task<> awaited;
    std::exception_ptr exception;
};

inline namespace Vorlan {
inline namespace RxSystem {

/// Waits seconds of unscaled time from its first poll. It can be awaited again, for the full time anew.
class WaitForSecondsUnscaledTime {
public:
    explicit WaitForSecondsUnscaledTime(float time) : waitTime(time) {}

    bool keepWaiting();
    void Reset() { waitUntilTime = kIdle; }

    float waitTime;

private:
    static constexpr double kIdle = -1;

    double waitUntilTime = kIdle;
};

/// Chains itself behind whatever a callback variable holds, and waits until that is called, on any thread.
class WaitForActionInvoke {
public:
    explicit WaitForActionInvoke(std::function<void()>& action);

    bool keepWaiting() const { return !*invoked; }

private:
    std::shared_ptr<std::atomic<bool>> invoked = std::make_shared<std::atomic<bool>>(false);
};

}
}

}
