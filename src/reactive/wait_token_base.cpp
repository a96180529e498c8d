/*
 * Keeps a token's outcome in one shared state and passes it on to whoever waits. `SetValue`,
 * `Cancel` and `SetFault` change the status under the lock, and the call that finishes the token
 * goes on to `AnnounceFinish` with the lock released. From there callbacks go to the main thread
 * through `VorlanRx`, waiting tasks are completed on the finishing thread, and children get the
 * same outcome. Whoever registers after the finish is served from the stored outcome instead.
 */
#include "reactive/wait_token_base.h"

#include <atomic>
#include <mutex>

#include "base/log.h"
#include "base/type_name.h"
#include "engine/core/time.h"
#include "reactive/vorlan_rx.h"

namespace bonko {
namespace {

using FinishCallback = std::function<void(const WaitTokenBase&)>;

struct Fault {
    std::optional<std::int64_t> errorCode;
    std::optional<std::string> errorMessage;
    std::exception_ptr rawException;
};

struct WaitingTask {
    std::any task;
    FinishCallback complete;
};

std::string Describe(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
    } catch (...) {
        return "unknown";
    }
}

void InvokeInMainThread(FinishCallback callback, const WaitTokenBase& token)
{
    VorlanRx::RunAction([callback = std::move(callback), token] { callback(token); });
}

Routine CallAtFinishOrTimeOut(WaitTokenBase token, FinishCallback callback, float timeOut, bool useUnscaledTime)
{
    const auto now = [useUnscaledTime] { return useUnscaledTime ? Time::preciseUnscaledTime() : Time::preciseTime(); };
    const double start = now();
    // At least one frame passes before the first check. With a `timeOut` of 0.5 started at 10.0, a
    // frame at 10.5 still waits and the next one ends it. Finish and time-out share this one exit,
    // so the callback is sent off once.
    do {
        co_await NextFrame{};
    } while (!token.IsFinished() && now() - start <= timeOut);
    InvokeInMainThread(callback, token);
}

}

enum class WaitTokenBase::Status { Unfinished, Resulted, Canceled, Faulted };

/// `objectLock` guards every change. Once `status` says finished, the values, the fault and the lists belong to
/// the finishing call and can be read without it.
struct WaitTokenBase::Shared {
    bool isFinished() const { return status != Status::Unfinished; }

    std::mutex objectLock;
    std::atomic<Status> status = Status::Unfinished;
    std::atomic<bool> isStartedWait = true;
    const char* valueWord = nullptr;
    int valueCount = 1;
    // A slot that is set can still hold a null pointer, as in a token without result values; the
    // `optional` is what tells set from unset.
    std::array<std::optional<Value>, 2> values;
    Fault fault;
    std::exception_ptr faultStringException;
    std::vector<Callback> listOnFinish;
    std::vector<WaitingTask> waitTasks;
    std::vector<WaitTokenBase> listChild;
    // Weak, since the parent's list already owns the child and two strong links would keep both
    // alive. It stays set after the parent is gone, so a child is never adopted by a second one.
    std::optional<std::weak_ptr<Shared>> parent;
};

WaitTokenBase::WaitTokenBase(int valueCount, bool startWaitNow, const char* valueWord)
    : state(std::make_shared<Shared>())
{
    state->isStartedWait = startWaitNow;
    state->valueCount = valueCount;
    state->valueWord = valueWord;
}

WaitTokenBase::Shared& WaitTokenBase::shared() const
{
    if (!state)
        throw std::logic_error("The wait token is null");
    return *state;
}

bool WaitTokenBase::IsFinished() const
{
    return shared().isFinished();
}

bool WaitTokenBase::HasResulted() const
{
    return shared().status == Status::Resulted;
}

bool WaitTokenBase::IsCanceled() const
{
    return shared().status == Status::Canceled;
}

bool WaitTokenBase::IsFaulted() const
{
    return shared().status == Status::Faulted;
}

void WaitTokenBase::StartWait() const
{
    shared().isStartedWait = true;
}

bool WaitTokenBase::IsStartedWait() const
{
    return shared().isStartedWait;
}

void WaitTokenBase::SetValue(int index, const Value& value) const
{
    // Each finishing call works on a copy: a callback may drop the very handle that it was made on.
    const WaitTokenBase self = *this;
    Shared& token = shared();
    std::unique_lock lock(token.objectLock);
    if (token.isFinished())
        return Log::Error("WaitToken finished, cannot set {}!", token.valueWord);
    if (token.values[index])
        return Log::Error("Result {} has been set, cannot set again!", index + 1);

    token.values[index] = value;
    // With two values, setting index 1 first finds slot 0 empty and leaves the token unfinished;
    // setting index 0 then finds slot 1 filled and finishes it.
    const bool finishes = token.valueCount == 1 || token.values[1 - index];
    if (finishes)
        token.status = Status::Resulted;
    const std::vector<WaitTokenBase> children = token.listChild;
    // `AnnounceFinish` may run callbacks right here on the main thread, and one that calls
    // `OnFinish` on this token locks the same non-recursive mutex.
    lock.unlock();

    if (finishes)
        self.AnnounceFinish();
    for (const WaitTokenBase& child : children)
        child.SetValue(index, value);
}

void WaitTokenBase::Cancel() const
{
    const WaitTokenBase self = *this;
    std::unique_lock lock(shared().objectLock);
    if (state->isFinished())
        return Log::Warning("WaitToken finished, cannot cancel!");
    state->status = Status::Canceled;
    lock.unlock();
    self.AnnounceFinish();
}

void WaitTokenBase::SetFault(std::optional<std::int64_t> errorCode, std::optional<std::string> errorMessage,
                             std::exception_ptr rawException) const
{
    const WaitTokenBase self = *this;
    std::unique_lock lock(shared().objectLock);
    if (state->isFinished())
        return Log::Error("WaitToken finished, cannot set fault!");
    // Stored before the status changes: a reader that sees `Faulted` reads the fault without the
    // lock and must find it complete.
    state->fault = {errorCode, std::move(errorMessage), std::move(rawException)};
    state->status = Status::Faulted;
    lock.unlock();
    self.AnnounceFinish();
}

// Runs once for a token, in the call that changed its status. It empties the lists without the
// lock because `AddCallback`, `Link` and `ShareTask` check the status under the lock and leave the
// lists alone once the token is finished.
void WaitTokenBase::AnnounceFinish() const
{
    // The lists are let go, since what they hold often holds this token in turn.
    const std::vector<WaitTokenBase> children = std::exchange(state->listChild, {});
    if (!state->listOnFinish.empty()) {
        VorlanRx::RunAction([token = *this, callbacks = std::exchange(state->listOnFinish, {})] {
            for (const Callback& callback : callbacks)
                Guarded([&] { callback(token); });
        });
    }
    for (const WaitingTask& waiting : std::exchange(state->waitTasks, {}))
        waiting.complete(*this);

    // A result reaches the children value by value, from `SetValue`.
    if (IsFaultedOrCanceled()) {
        for (const WaitTokenBase& child : children)
            PassOutcomeTo(child);
    }
}

void WaitTokenBase::PassOutcomeTo(const WaitTokenBase& other) const
{
    if (IsCanceled())
        return other.Cancel();
    if (IsFaulted())
        return SetFaultToOther(other);
    for (int index = 0; index < state->valueCount; ++index)
        other.SetValue(index, *state->values[index]);
}

// From a token that is not faulted, the other one still becomes faulted, with no code, message or
// exception.
void WaitTokenBase::SetFaultToOther(const WaitTokenBase& other) const
{
    const Fault fault = IsFaulted() ? state->fault : Fault();
    other.SetFault(fault.errorCode, fault.errorMessage, fault.rawException);
}

const void* WaitTokenBase::ValueAt(int index) const
{
    if (!IsFinished())
        throw std::logic_error("WaitToken is not finished. Please wait!");
    if (IsCanceled())
        throw std::runtime_error("No result because was canceled");
    if (IsFaulted())
        std::rethrow_exception(Exception());
    return state->values[index]->get();
}

std::optional<std::int64_t> WaitTokenBase::ErrorCode() const
{
    return IsFaulted() ? state->fault.errorCode : std::nullopt;
}

std::optional<std::string> WaitTokenBase::ErrorMessage() const
{
    return IsFaulted() ? state->fault.errorMessage : std::nullopt;
}

std::exception_ptr WaitTokenBase::Exception() const
{
    if (!IsFaulted())
        return nullptr;
    if (state->fault.rawException)
        return state->fault.rawException;

    // The lock makes concurrent callers share one exception object. `FaultToString` can be called
    // under it only because it takes no lock itself.
    const std::scoped_lock lock(state->objectLock);
    if (!state->faultStringException)
        state->faultStringException = std::make_exception_ptr(std::runtime_error(*FaultToString()));
    return state->faultStringException;
}

std::optional<std::string> WaitTokenBase::FaultToString() const
{
    if (!IsFaulted()) {
        Log::Error("Cannot get fault string because wait token is not {}", IsFinished() ? "fault" : "finished");
        return std::nullopt;
    }
    const Fault& fault = state->fault;
    std::string text;
    if (fault.errorCode)
        text += fmt::format("Error Code: {}\n", *fault.errorCode);
    if (fault.errorMessage)
        text += fmt::format("Error Message: {}\n", *fault.errorMessage);
    if (fault.rawException)
        text += fmt::format("Exception: {}\n", Describe(fault.rawException));
    return text;
}

// Checking the status and adding to the list under one lock means a callback is either there for
// `AnnounceFinish` to take or is sent off here, never both or neither.
void WaitTokenBase::AddCallback(Callback callback) const
{
    std::unique_lock lock(shared().objectLock);
    if (!state->isFinished())
        return state->listOnFinish.push_back(std::move(callback));
    lock.unlock();
    InvokeInMainThread(std::move(callback), *this);
}

void WaitTokenBase::AddTimeOutCallback(Callback callback, float timeOut, bool useUnscaledTime) const
{
    if (IsFinished())
        InvokeInMainThread(std::move(callback), *this);
    else
        VorlanRx::RunRoutineAsync(CallAtFinishOrTimeOut(*this, std::move(callback), timeOut, useUnscaledTime));
}

void WaitTokenBase::AdoptChild(const WaitTokenBase& child) const
{
    if (&child.shared() == &shared())
        return Log::Error("Cannot add self is child");

    std::unique_lock lock(child.state->objectLock);
    // The same parent again is accepted silently. A parent that has died gives null from `lock()`,
    // which differs from `state`, so it counts as another parent.
    if (const auto& parent = child.state->parent) {
        if (parent->lock() != state)
            Log::Error("This child already has parent");
        return;
    }
    child.state->parent = state;
    // Released before `Link` locks this token, so the two locks are not held together here and
    // opposite adoptions cannot deadlock.
    lock.unlock();
    Link(child);
}

void WaitTokenBase::Link(const WaitTokenBase& other) const
{
    const WaitTokenBase self = *this;
    std::unique_lock lock(shared().objectLock);
    if (state->isFinished()) {
        lock.unlock();
        self.PassOutcomeTo(WaitTokenBase(other));
    } else if (std::ranges::find(state->listChild, other) == state->listChild.end()) {
        state->listChild.push_back(other);
    }
}

// Callers that ask for the same task type while the token is unfinished get one common task. The
// type has to match because `WaitTaskAs` casts the result back to exactly its own `Task<Token>`.
// On a finished token the new task is completed here and never listed.
std::any WaitTokenBase::ShareTask(std::any task, const Callback& complete) const
{
    std::unique_lock lock(shared().objectLock);
    if (state->isFinished()) {
        lock.unlock();
        complete(*this);
        return task;
    }
    for (const WaitingTask& waiting : state->waitTasks) {
        if (waiting.task.type() == task.type())
            return waiting.task;
    }
    return state->waitTasks.emplace_back(task, complete).task;
}

}
