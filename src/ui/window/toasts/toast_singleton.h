#pragma once

#include "ui/persistent_singleton.h"
#include "ui/window/toasts/toast.h"

// Private to this folder.
namespace bonko::inline Vorlan::inline ToastSystem {

/// The instance of a kind, built if need be from its entry in the setting or else from the default of that name.
template <class Kind>
Ref<Kind> ToastInstance(Prefab<Kind> ToastSetting::*entry)
{
    Ref<Kind>& instance = PersistentSingleton<Kind>::instance();
    if (instance)
        return instance;

    Prefab<Kind> prefab = LoadPrefab(fmt::format("{}/{}", ToastSetting::kDefaultFolder, Kind::kName));
    if (const auto setting = ToastSetting::Instance(); setting && (*setting).*entry)
        prefab = (*setting).*entry;
    if (!prefab) {
        Log::Error("There is no template for {}", Kind::kName);
        return nullptr;
    }
    return instance = Instantiate(prefab);
}

/// For the created hook: false for a duplicate, which is destroyed.
template <class Kind>
bool ClaimToastInstance(Kind& toast)
{
    return PersistentSingleton<Kind>::Claim(
        toast, fmt::format("<color=red>Chỉ được có 1 {} Instance tồn tại ---> Xóa</color>", Kind::kName));
}

}
