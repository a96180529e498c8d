/*
 * Implements a task whose handles share one State, from creation to its single end. Complete,
 * Cancel and SetFault all lead to End, which records the outcome under the lock, wakes the waiters
 * and then runs the continuations with the lock released. Work given to Create stays in the State
 * until Start moves it to a detached thread, which ends the task with the work's value or its
 * exception.
 */
#include "base/task.h"

#include "base/log.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bonko {

// What the copies of a handle share. The mutex guards the fields while the task is unfinished;
// after the end, status, value and exception no longer change, which is why they are read without
// the lock once the end has been seen.
struct Task<>::State {
    Status CurrentStatus()
    {
        const std::scoped_lock lock(mutex);
        return status;
    }

    std::mutex mutex;
    std::condition_variable ended;
    Status status = Status::Unfinished;
    std::function<std::any()> work;
    std::any value;
    std::exception_ptr exception;
    std::vector<std::function<void(const Task&)>> continuations;
};

Task<> Task<>::Pending()
{
    Task task;
    task.state = std::make_shared<State>();
    return task;
}

Task<> Task<>::Create(std::function<void()> work)
{
    // Work without a result is wrapped to give an empty value, so that typed and untyped tasks run
    // the same way.
    return CreateWithValue([work = std::move(work)] {
        work();
        return std::any();
    });
}

Task<> Task<>::CreateWithValue(std::function<std::any()> work)
{
    Task task = Pending();
    task.state->work = std::move(work);
    return task;
}

Task<> Task<>::Run(std::function<void()> work)
{
    Task task = Create(std::move(work));
    task.Start();
    return task;
}

void Task<>::Start() const
{
    const std::scoped_lock lock(checkedState().mutex);
    // Starting takes the work out of the state, so a second call finds none and throws here, just
    // as for a pending task.
    if (!state->work)
        throw std::logic_error("The task has started already, or has no work to start");

    // The work is dropped before the task ends, so whoever waits knows that its captures are released.
    std::thread([task = *this, work = std::exchange(state->work, nullptr)]() mutable {
        // An exception that left the thread's function would terminate the program. The captured
        // handle keeps the state alive even if the caller drops its own.
        try {
            // The work now sits in a temporary that dies with this statement, or while an
            // exception unwinds, and so before either ending below.
            std::any value = std::exchange(work, nullptr)();
            task.Complete(std::move(value));
        } catch (...) {
            task.SetFault(std::current_exception());
        }
    }).detach();
}

bool Task<>::Complete(std::any value) const
{
    return End(Status::Done, std::move(value), nullptr);
}

bool Task<>::Cancel() const
{
    // Work that is already running is not interrupted; it runs on, and its own ending then returns
    // false.
    return End(Status::Canceled, {}, nullptr);
}

bool Task<>::SetFault(std::exception_ptr exception) const
{
    return End(Status::Faulted, {}, std::move(exception));
}

bool Task<>::End(Status status, std::any value, std::exception_ptr exception) const
{
    // A continuation may drop the very handle that this was called on.
    const Task self = *this;
    std::vector<std::function<void(const Task&)>> continuations;
    {
        const std::scoped_lock lock(checkedState().mutex);
        // The first ending wins; later ones leave value and exception untouched.
        if (state->status != Status::Unfinished)
            return false;
        state->status = status;
        state->value = std::move(value);
        state->exception = std::move(exception);
        // Taken out of the state so they can run without the lock: a continuation that asks this
        // task for its status would otherwise deadlock on the mutex.
        continuations.swap(state->continuations);
        // Waiters may go on before the continuations below have run.
        state->ended.notify_all();
    }
    for (const auto& continuation : continuations)
        Guarded([&] { continuation(self); });
    return true;
}

bool Task<>::isCompleted() const
{
    return checkedState().CurrentStatus() != Status::Unfinished;
}

bool Task<>::isCanceled() const
{
    return checkedState().CurrentStatus() == Status::Canceled;
}

bool Task<>::isFaulted() const
{
    return checkedState().CurrentStatus() == Status::Faulted;
}

std::exception_ptr Task<>::exception() const
{
    return isFaulted() ? state->exception : nullptr;
}

void Task<>::Wait() const
{
    std::unique_lock lock(checkedState().mutex);
    // The condition also covers a task that ended before the call, and wake-ups without cause.
    state->ended.wait(lock, [this] { return state->status != Status::Unfinished; });
}

const std::any& Task<>::WaitForValue() const
{
    Wait();
    if (state->exception)
        std::rethrow_exception(state->exception);
    // Reached by a canceled task, or one faulted with a null exception. The reference returned
    // below lives in the shared state, so a handle must outlast its use.
    if (state->status != Status::Done)
        throw std::runtime_error("The task ended without a result");
    return state->value;
}

void Task<>::ContinueWith(std::function<void(const Task&)> continuation) const
{
    {
        // Checking and adding happen under one lock; otherwise the task could end in between and
        // the continuation would never be called.
        const std::scoped_lock lock(checkedState().mutex);
        if (state->status == Status::Unfinished) {
            state->continuations.push_back(std::move(continuation));
            return;
        }
    }
    Guarded([&] { continuation(*this); });
}

Task<>::State& Task<>::checkedState() const
{
    if (!state)
        throw std::logic_error("The task handle is empty");
    return *state;
}

}
