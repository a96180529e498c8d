#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace bonko {

struct RoutineRun;

// What a routine can `co_await`, besides another `Routine` and anything with a `bool keepWaiting()`.
struct NextFrame {};
/// After drawing. Asked for at the end of a frame, it is the end of the next.
struct EndOfFrame {};
/// After the contacts of the next physics step.
struct NextPhysicsStep {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};

/// Polls a predicate once a frame: `co_await WaitUntil{[&] { return window->IsOpened(); }}`.
template <class Predicate>
struct WaitUntil {
    // GCC 12 destroys a lambda twice when it is made inside `co_await`. The routine's locals outlive the wait anyway.
    static_assert(std::is_trivially_destructible_v<Predicate>, "Capture by reference");

    Predicate done;
    bool keepWaiting() { return !done(); }
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

/// A coroutine that is stepped by frames; `Component::StartRoutine` runs one. Write it as a member or free function
/// with by-value arguments, never as a capturing lambda. Awaiting another `Routine` runs it in place, like a call.
/// Every other wait lasts at least until the next frame or step.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    /// For the scheduler.
    Frame coroutine() const { return frame; }

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
public:
    /// Hands control back to the routine that awaited this one, if any.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };
    /// Runs a nested routine and passes on what it throws.
    struct Call {
        Frame callee;

        bool await_ready() const noexcept { return !callee || callee.done(); }
        std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(NextPhysicsStep);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitRealSeconds wait);
    Call await_transform(Routine&& nested) const { return {nested.frame}; }

    /// Polled now and then once a frame, until it first says that it is done. It is not copied.
    template <class Polled, class = decltype(std::declval<Polled&>().keepWaiting())>
    std::suspend_always await_transform(Polled&& polled)
    {
        using Pointer = std::remove_reference_t<Polled>*;
        return Poll(std::addressof(polled), [](const void* object) -> bool {
            return static_cast<Pointer>(const_cast<void*>(object))->keepWaiting();
        });
    }

    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr exception;

private:
    std::suspend_always Poll(const void* object, bool (*keepWaiting)(const void*));
};

/// Names a started routine. Copyable, awaitable, and harmless when empty or stale; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool running() const;
    bool keepWaiting() const { return running(); }
    /// Destroys the routine's frame, so its scoped guards run. One that is stopped during its own step runs on
    /// to its next wait first.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}
