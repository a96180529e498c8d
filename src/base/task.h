#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace bonko {

template <class T = void>
class Task;

/// A shared, nullable handle to work that ends once: done, canceled or faulted. Any thread may use it.
/// The work either runs on a thread of its own (`Run`, `Create`) or is ended by hand (`Pending`).
template <>
class Task<void> {
public:
    /// No task at all.
    Task() = default;

    /// A task with no thread behind it, to be ended by `SetResult`, `Cancel` or `SetFault`.
    static Task Pending();
    /// A task that does `work` in the background once `Start` is called. An exception faults it.
    static Task Create(std::function<void()> work);
    /// `Create`, then `Start`.
    static Task Run(std::function<void()> work);

    /// Starts a task made by `Create`; throws for any other, or the second time.
    void Start() const;

    /// Each of these ends the task, or returns false and does nothing when it has ended already.
    bool SetResult() const { return Complete({}); }
    bool Cancel() const;
    bool SetFault(std::exception_ptr exception) const;

    /// Whether it has ended, in any of the three ways.
    bool isCompleted() const;
    bool isCanceled() const;
    bool isFaulted() const;
    /// What faulted it, else null.
    std::exception_ptr exception() const;

    /// Blocks until it has ended, in any way.
    void Wait() const;
    /// Calls back on the thread that ends the task, or at once if it has ended. An exception is logged.
    void ContinueWith(std::function<void(const Task&)> continuation) const;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Task&) const = default;

protected:
    static Task CreateWithValue(std::function<std::any()> work);
    bool Complete(std::any value) const;
    const std::any& WaitForValue() const;

private:
    enum class Status { Unfinished, Done, Canceled, Faulted };
    struct State;

    State& checkedState() const;
    bool End(Status status, std::any value, std::exception_ptr exception) const;

    std::shared_ptr<State> state;
};

/// A task that ends with a value. It converts to `Task<>` for those who only wait.
template <class T>
class Task : public Task<> {
public:
    Task() = default;

    static Task Pending() { return Task(Task<>::Pending()); }

    static Task Create(std::function<T()> work)
    {
        return Task(CreateWithValue([work = std::move(work)] { return std::any(work()); }));
    }

    static Task Run(std::function<T()> work)
    {
        Task task = Create(std::move(work));
        task.Start();
        return task;
    }

    /// A task that has ended already.
    static Task FromResult(T value)
    {
        Task task = Pending();
        task.SetResult(std::move(value));
        return task;
    }

    bool SetResult(T value) const { return Complete(std::any(std::move(value))); }

    /// Blocks until the end; rethrows the fault, and throws when canceled.
    const T& result() const { return std::any_cast<const T&>(WaitForValue()); }

    void ContinueWith(std::function<void(const Task&)> continuation) const
    {
        Task<>::ContinueWith([then = std::move(continuation)](const Task<>& ended) { then(Task(ended)); });
    }

private:
    explicit Task(Task<> untyped) : Task<>(std::move(untyped)) {}
};

}
