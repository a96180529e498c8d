#pragma once

#include "base/log.h"
#include "engine/core/prefab.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The screen in `slot`, which is made under `parent` on first use. None, with `missingError` in the log, when
/// nothing is registered at the path.
template <class Screen>
Ref<Screen> PackagedScreen(Ref<Screen>& slot, Object& parent, std::string_view path, std::string_view missingError)
{
    if (slot)
        return slot;
    if (const Prefab<Screen> prefab = LoadPrefab(path))
        slot = Instantiate(prefab, {.parent = parent});
    else
        Log::Write(LogLevel::Error, missingError);
    return slot;
}

}
