#pragma once

#include "reactive/wait_token.h"

namespace bonko::inline Vorlan::inline RxSystem::OldWaitToken {

/// The older face of `bonko::WaitToken`, which new code should use instead; the two do not mix. It says "succeeded"
/// for "resulted", links tokens freely instead of keeping a parent, and has no time-outs.
template <class... Ts>
class WaitToken : private bonko::WaitToken<Ts...> {
    using Current = bonko::WaitToken<Ts...>;

public:
    WaitToken() = default;

    /// A new, unfinished token.
    static WaitToken Create(bool startWaitNow = true) { return WaitToken(startWaitNow); }
    /// These make a token that is finished already.
    static WaitToken CreateSucceeded(Ts... results)
    {
        return Finished([&](const Current& token) { token.SetResult(std::move(results)...); });
    }
    static WaitToken CreateCanceled() { return Finished(&WaitTokenBase::Cancel); }
    static WaitToken CreateFaulted(const auto&... fault)
    {
        return Finished([&](const Current& token) { token.SetFault(fault...); });
    }

    using Current::operator bool;
    using Current::Cancel, Current::SetFault, Current::StartWait;
    using Current::ErrorCode, Current::ErrorMessage, Current::Exception, Current::FaultToString;
    using Current::IsCanceled, Current::IsFaulted, Current::IsFaultedOrCanceled, Current::IsFinished;
    using Current::IsStartedWait, Current::IsWaiting, Current::keepWaiting;
    using Current::Result, Current::Result1, Current::Result2;
    using Current::SetResult, Current::SetResult1, Current::SetResult2;

    bool operator==(const WaitToken&) const = default;
    bool IsSucceeded() const { return Current::HasResulted(); }
    void SetSuccess() const requires(sizeof...(Ts) == 0) { SetResult(); }

    /// Calls back once on the main thread: at the finish, or now if that is past.
    WaitToken OnFinish(std::function<void(const WaitToken&)> action, const Owner& owner = Owner::Nobody()) const
    {
        const WaitToken self = *this;
        Current::AddCallback(Current::Typed(std::move(action), owner));
        return self;
    }

    /// `other` gets this token's outcome.
    void NotifyOtherWhenFinished(const WaitToken& other) const { Current::Link(other); }
    /// This token gets the outcome of `other`.
    void WaitOtherFinished(const WaitToken& other) const { other.NotifyOtherWhenFinished(*this); }

    /// For worker threads: a task that ends with this token when it finishes.
    Task<WaitToken> WaitTask() const { return Current::template WaitTaskAs<WaitToken>(); }

private:
    friend class bonko::WaitTokenBase;

    explicit WaitToken(bool startWaitNow) : Current(startWaitNow, sizeof...(Ts) == 0 ? "success" : "result") {}
    explicit WaitToken(const WaitTokenBase& untyped) : Current(untyped) {}

    static WaitToken Finished(const std::function<void(const Current&)>& finish)
    {
        const WaitToken token = Create();
        finish(token);
        return token;
    }
};

}
