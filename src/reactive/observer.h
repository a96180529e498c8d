#pragma once

#include <functional>
#include <memory>
#include <tuple>

namespace bonko::inline Vorlan::inline RxSystem {

/// The address of the tuple of an emission's values. Subjects work on these, so their logic is compiled only once.
using Payload = const void*;
/// Copies a payload for an emission that has to wait.
using PayloadCopier = std::shared_ptr<const void> (*)(Payload);
using PayloadAction = std::function<void(Payload)>;

/// Anything that a subject can call.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void Emit(Payload payload) = 0;
};

/// A receiver that calls `action`.
std::shared_ptr<Receiver> MakeReceiver(PayloadAction action);

/// Turns a callback on values into one on their payload.
template <class... Ts>
PayloadAction Unpacking(std::function<void(const Ts&...)> action)
{
    return [action = std::move(action)](Payload payload) {
        std::apply(action, *static_cast<const std::tuple<Ts...>*>(payload));
    };
}

template <class... Ts>
class Observable;

/// A shared handle to a listener with an identity: a subject holds each observer at most once.
template <class... Ts>
class Observer {
public:
    Observer() = default;
    explicit Observer(std::shared_ptr<Receiver> receiver) : receiver(std::move(receiver)) {}

    /// Hands the values to the listener, which must exist.
    void Emit(Ts... values) const
    {
        const std::tuple<Ts...> payload(std::move(values)...);
        std::shared_ptr(receiver)->Emit(&payload);
    }

private:
    friend class Observable<Ts...>;

    std::shared_ptr<Receiver> receiver;
};

/// An observer that calls a callback.
template <class... Ts>
class ObserverAction : public Observer<Ts...> {
public:
    explicit ObserverAction(std::function<void(const Ts&...)> action)
        : Observer<Ts...>(MakeReceiver(Unpacking<Ts...>(std::move(action))))
    {}
};

}
