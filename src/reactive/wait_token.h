#pragma once

#include <tuple>

#include "reactive/wait_token_base.h"

namespace bonko {

/// The result, of up to two values, of work that takes time. It finishes once: with the result, canceled or faulted.
/// Wait for it with `OnFinish`, or with `co_await token` in a routine. `Create` makes one; a default one is null.
template <class... Ts>
class WaitToken : public WaitTokenBase {
    static_assert(sizeof...(Ts) <= 2);

protected:
    static constexpr int kValues = sizeof...(Ts);
    template <int Index>
    using Nth = std::tuple_element_t<Index, std::tuple<Ts..., std::nullptr_t, std::nullptr_t>>;

public:
    using Action = std::function<void(const WaitToken&)>;

    WaitToken() = default;

    /// A new, unfinished token.
    static WaitToken Create(bool startWaitNow = true) { return WaitToken(startWaitNow, "result"); }

    /// These make a token that is finished already.
    static WaitToken CreateHasResulted(Ts... results)
    {
        const WaitToken token = Create();
        token.SetResult(std::move(results)...);
        return token;
    }
    static WaitToken CreateCanceled()
    {
        const WaitToken token = Create();
        token.Cancel();
        return token;
    }
    /// Takes what `SetFault` takes.
    static WaitToken CreateFaulted(const auto&... fault)
    {
        const WaitToken token = Create();
        token.SetFault(fault...);
        return token;
    }

    /// Finishes the token; on one that is finished already it only logs an error.
    void SetResult(Ts... results) const
    {
        if constexpr (kValues == 0) {
            SetValue(0, nullptr);
        } else {
            int index = 0;
            (SetValue(index++, std::make_shared<Ts>(std::move(results))), ...);
        }
    }
    /// A token of two values is finished by whichever of these comes second.
    void SetResult1(Nth<0> result1) const requires(kValues == 2)
    {
        SetValue(0, std::make_shared<Nth<0>>(std::move(result1)));
    }
    void SetResult2(Nth<1> result2) const requires(kValues == 2)
    {
        SetValue(1, std::make_shared<Nth<1>>(std::move(result2)));
    }

    /// These throw unless the token has resulted.
    const Nth<0>& Result() const requires(kValues == 1) { return Get<0>(); }
    const Nth<0>& Result1() const requires(kValues == 2) { return Get<0>(); }
    const Nth<1>& Result2() const requires(kValues == 2) { return Get<1>(); }

    /// Calls back once on the main thread: at the finish, or now if that is past. With an `owner`, only if it lives.
    WaitToken OnFinish(Action action, const Owner& owner = Owner::Nobody()) const
    {
        const WaitToken self = *this;
        AddCallback(Typed(std::move(action), owner));
        return self;
    }

    /// Calls back once: within a frame of the finish, or after `timeOut` seconds with the token still unfinished.
    WaitToken OnFinishTimeOut(Action action, float timeOut, bool useUnscaledTime,
                              const Owner& owner = Owner::Nobody()) const
    {
        const WaitToken self = *this;
        AddTimeOutCallback(Typed(std::move(action), owner), timeOut, useUnscaledTime);
        return self;
    }
    WaitToken OnFinishTimeOutScaledTime(Action action, float timeOut, const Owner& owner = Owner::Nobody()) const
    {
        return OnFinishTimeOut(std::move(action), timeOut, false, owner);
    }
    WaitToken OnFinishTimeOutUnscaledTime(Action action, float timeOut, const Owner& owner = Owner::Nobody()) const
    {
        return OnFinishTimeOut(std::move(action), timeOut, true, owner);
    }

    /// The child gets this token's outcome, after this token's callbacks. A token has at most one parent.
    void AddChild(const WaitToken& child) const { AdoptChild(child); }
    void SetParent(const WaitToken& parent) const { parent.AddChild(*this); }
    WaitToken CreateChild() const
    {
        const WaitToken child = Create();
        AddChild(child);
        return child;
    }

    /// For worker threads: a task that ends with this token when it finishes.
    Task<WaitToken> WaitTask() const { return WaitTaskAs<WaitToken>(); }

protected:
    friend class WaitTokenBase;

    WaitToken(bool startWaitNow, const char* valueWord) : WaitTokenBase(kValues == 2 ? 2 : 1, startWaitNow, valueWord)
    {}
    explicit WaitToken(const WaitTokenBase& untyped) : WaitTokenBase(untyped) {}

private:
    template <int Index>
    const Nth<Index>& Get() const
    {
        return *static_cast<const Nth<Index>*>(ValueAt(Index));
    }
};

/// What a worker thread blocks on to await a token: `GetAwaiter(token).result()` is the token, finished.
namespace CustomAwaiterWaitToken {

inline Task<WaitTokenBase> GetAwaiter(const WaitTokenBase& token)
{
    return token.WaitTaskBase();
}

template <class... Ts>
Task<WaitToken<Ts...>> GetAwaiter(const WaitToken<Ts...>& token)
{
    return token.WaitTask();
}

}

}
