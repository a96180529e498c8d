#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/task.h"
#include "engine/core/ref.h"

namespace bonko {

/// All of a `WaitToken` that does not depend on its result type. A shared handle that any thread may use.
/// It is null by default; using a null one throws, except that waiting for it in a routine ends at once.
class WaitTokenBase {
public:
    WaitTokenBase() = default;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const WaitTokenBase&) const = default;

    /// In any of the three ways: resulted, canceled or faulted.
    bool IsFinished() const;
    bool HasResulted() const;
    bool IsCanceled() const;
    bool IsFaulted() const;
    bool IsFaultedOrCanceled() const { return IsFaulted() || IsCanceled(); }
    bool HasResultedOrUnfinished() const { return !IsFaultedOrCanceled(); }
    bool IsUnfinished() const { return !IsFinished(); }
    /// Lets a routine `co_await` the token.
    bool keepWaiting() const { return state && !IsFinished(); }

    /// A flag for the token's users: nothing in the token depends on it.
    void StartWait() const;
    bool IsStartedWait() const;
    bool IsWaiting() const { return IsStartedWait() && !IsFinished(); }

    /// These finish the token. On one that is finished already they only log.
    void Cancel() const;
    void SetFault(std::optional<std::int64_t> errorCode, std::optional<std::string> errorMessage = {},
                  std::exception_ptr rawException = nullptr) const;
    void SetFault(std::string errorMessage) const { SetFault(std::nullopt, std::move(errorMessage)); }
    void SetFault(std::exception_ptr exception) const { SetFault(std::nullopt, std::nullopt, std::move(exception)); }
    void SetFaultToOther(const WaitTokenBase& other) const;

    std::optional<std::int64_t> ErrorCode() const;
    std::optional<std::string> ErrorMessage() const;
    /// The fault's own exception, or else one made of its text. Null unless faulted.
    std::exception_ptr Exception() const;
    /// A line for each part that the fault has. None, with an error in the log, unless faulted.
    std::optional<std::string> FaultToString() const;

    /// For worker threads: a task that ends with this token when it finishes.
    Task<WaitTokenBase> WaitTaskBase() const { return WaitTaskAs<WaitTokenBase>(); }

protected:
    using Value = std::shared_ptr<const void>;
    using Callback = std::function<void(const WaitTokenBase&)>;

    /// A token that results once it has `valueCount` values, 1 or 2. Its refusals call a value `valueWord`.
    WaitTokenBase(int valueCount, bool startWaitNow, const char* valueWord = "result");

    void SetValue(int index, const Value& value) const;
    /// Throws unless resulted.
    const void* ValueAt(int index) const;
    void AddCallback(Callback callback) const;
    void AddTimeOutCallback(Callback callback, float timeOut, bool useUnscaledTime) const;
    /// `Link`, for a token that is neither this one nor the child of another.
    void AdoptChild(const WaitTokenBase& child) const;
    /// The other token gets whatever this one is given from now on, or at once its outcome if it has one.
    void Link(const WaitTokenBase& other) const;

    template <class Token>
    static Callback Typed(std::function<void(const Token&)> action, const Owner& owner)
    {
        return [action = std::move(action), owner](const WaitTokenBase& token) {
            if (action && owner.alive())
                action(Token(token));
        };
    }

    template <class Token>
    Task<Token> WaitTaskAs() const
    {
        const auto task = Task<Token>::Pending();
        const Callback complete = [task](const WaitTokenBase& token) { task.SetResult(Token(token)); };
        return std::any_cast<Task<Token>>(ShareTask(task, complete));
    }

private:
    struct Shared;
    enum class Status;

    Shared& shared() const;
    std::any ShareTask(std::any task, const Callback& complete) const;
    void AnnounceFinish() const;
    void PassOutcomeTo(const WaitTokenBase& other) const;

    std::shared_ptr<Shared> state;
};

}
