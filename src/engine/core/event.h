#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/log.h"
#include "engine/core/ref.h"

namespace bonko {

/// Names one listener of one `Event`; the default names none.
enum class ListenerId : std::uint32_t {};

/// An ordered list of listeners, each dropped when its owner dies. A listener may add or remove listeners, raise
/// the event again or destroy it; one that throws is logged and the rest still run. Main thread only.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Owner owner, Callback callback)
    {
        RemoveWhere([](const Listener& listener) { return !listener.owner.alive(); });
        const ListenerId id{++lastId};
        listeners.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(callback)}));
        return id;
    }

    /// `button->onClick.Add(this, &Shop::Buy)`.
    template <class Self, class Base, class... Params>
    ListenerId Add(Self* self, void (Base::*method)(Params...))
    {
        return Add(Owner(self), [self, method](Args... args) { (self->*method)(args...); });
    }

    void Remove(ListenerId id)
    {
        RemoveWhere([id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAllOf(Owner owner)
    {
        RemoveWhere([owner](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners.clear(); }
    bool empty() const { return listeners.empty(); }

    /// Calls those that listen now, even if an earlier one removes them, but never one whose owner has died.
    void Invoke(Args... args) const
    {
        for (const auto& listener : std::vector(listeners)) {
            if (listener->owner.alive() && listener->callback)
                Guarded([&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        ListenerId id;
        Owner owner;
        Callback callback;
    };

    template <class Predicate>
    void RemoveWhere(Predicate predicate)
    {
        std::erase_if(listeners, [&](const auto& listener) { return predicate(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint32_t lastId = 0;
};

}
