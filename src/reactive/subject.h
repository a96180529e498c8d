#pragma once

#include "reactive/subscribe_extension.h"
#include "reactive/wait_token.h"

namespace bonko::inline Vorlan::inline RxSystem {

/// The part of a subject that is the same for every payload.
class SubjectBase {
protected:
    SubjectBase(PayloadCopier copyPayload, bool onlyEmitOnMainThread);

    void EmitPayload(Payload payload) const;
    std::shared_ptr<Receiver> AsReceiver() const;
    Disposable AsDisposable() const;

    std::shared_ptr<SubjectCore> core;
};

/// A `Subject` that can only be listened to. A refused subscription is logged and gives a null handle.
template <class... Ts>
class Observable : protected SubjectBase {
public:
    using Action = std::function<void(const Ts&...)>;

    /// Lasts until the handle is disposed.
    Disposable Subscribe(Action onEmit) const { return Subscribe(ObserverAction<Ts...>(std::move(onEmit))); }
    Disposable Subscribe(const Observer<Ts...>& observer) const
    {
        return SubscribeExtension::Subscribe(*core, observer.receiver);
    }
    void UnSubscribe(const Observer<Ts...>& observer) const
    {
        SubscribeExtension::UnSubscribe(*core, observer.receiver);
    }

    /// Hears the next emission only.
    Disposable SubscribeOnce(Action onEmit) const
    {
        return SubscribeExtension::SubscribeOnce(*core, Unpacking<Ts...>(std::move(onEmit)));
    }

    /// The forms for callbacks that touch a component or an object: never called once it is destroyed.
    Disposable SubscribeUntilDestroy(Action onEmit, const Owner& engineObject) const
    {
        return SubscribeOwned(std::move(onEmit), engineObject, SubscribeExtension::Times::Every);
    }
    Disposable SubscribeOnceUntilDestroy(Action onEmit, const Owner& engineObject) const
    {
        return SubscribeOwned(std::move(onEmit), engineObject, SubscribeExtension::Times::Once);
    }

    /// A token that the next emission finishes with its values.
    WaitToken<Ts...> WaitEmit() const
    {
        const auto token = WaitToken<Ts...>::Create();
        SubscribeOnce([token](const Ts&... values) { token.SetResult(values...); });
        return token;
    }
    /// The same, but that emission cancels the token if the object is gone by then.
    WaitToken<Ts...> WaitEmitUntilDestroy(const Owner& engineObject) const
    {
        const auto token = WaitToken<Ts...>::Create();
        SubscribeOnce([token, engineObject](const Ts&... values) {
            if (engineObject.alive())
                token.SetResult(values...);
            else
                token.Cancel();
        });
        return token;
    }

protected:
    using SubjectBase::SubjectBase;

private:
    Disposable SubscribeOwned(Action onEmit, const Owner& owner, SubscribeExtension::Times times) const
    {
        return SubscribeExtension::SubscribeUntilDestroy(*core, Unpacking<Ts...>(std::move(onEmit)), owner, times);
    }
};

/// The game's event type, for any thread; copies of a subject are the same subject.
/// - Emissions never nest. Whatever arrives during one, subscribing and unsubscribing too, runs right after it.
/// - An emission from another thread is heard on the main thread, in the next frame.
/// - An observer that throws is logged, and the others are still called.
template <class... Ts>
class Subject : public Observable<Ts...> {
public:
    Subject() : Subject(true) {}
    /// With false, observers run on whichever thread emits.
    explicit Subject(bool onlyEmitOnMainThread) : Observable<Ts...>(&CopyPayload, onlyEmitOnMainThread) {}

    void Emit(Ts... values) const
    {
        const std::tuple<Ts...> payload(std::move(values)...);
        this->EmitPayload(&payload);
    }

    /// Drops the observers for good: emitting or subscribing is an error from then on.
    void Dispose() const { this->AsDisposable().Dispose(); }

    /// Subscribed to another subject, it passes that one's emissions on.
    operator Observer<Ts...>() const { return Observer<Ts...>(this->AsReceiver()); }
    operator Disposable() const { return this->AsDisposable(); }

private:
    static std::shared_ptr<const void> CopyPayload(Payload payload)
    {
        return std::make_shared<std::tuple<Ts...>>(*static_cast<const std::tuple<Ts...>*>(payload));
    }
};

/// Whatever both emits and is observed. There is only one kind.
template <class... Ts>
using ISubject = Subject<Ts...>;

}
