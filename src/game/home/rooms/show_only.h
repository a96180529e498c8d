#pragma once

#include "engine/core/object.h"

namespace bonko::inline BonkoRoomSystem {

/// Activates the components' objects that belong to a stat and deactivates the rest, in order. False if none is shown.
template <class T>
bool ShowOnly(const std::vector<Ref<T>>& components, std::string_view statId)
{
    bool anyShown = false;
    for (const Ref<T>& component : components) {
        component->object().SetActive(component->statId == statId);
        anyShown |= component->object().activeSelf();
    }
    return anyShown;
}

}
