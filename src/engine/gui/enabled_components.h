#pragma once

#include "base/log.h"
#include "engine/core/object.h"

#include <vector>

namespace bonko {

/// The object's first enabled component of a type or interface, or none. The object itself need not be active.
template <class T>
T* FirstEnabled(const Object& object)
{
    for (const auto& component : object.components()) {
        if (T* match = component->enabled() ? dynamic_cast<T*>(component.get()) : nullptr)
            return match;
    }
    return nullptr;
}

/// Calls every enabled component of a type or interface on an object, for as long as the object is active.
/// The calls may add and destroy things, and may throw.
template <class T, class Call>
void CallEnabled(Object& object, Call call)
{
    std::vector<Ref<Component>> matches;
    for (const auto& component : object.components()) {
        if (dynamic_cast<T*>(component.get()))
            matches.emplace_back(*component);
    }
    for (const Ref<Component>& match : matches) {
        if (match && match->activeAndEnabled())
            Guarded([&] { call(dynamic_cast<T&>(*match)); });
    }
}

}
