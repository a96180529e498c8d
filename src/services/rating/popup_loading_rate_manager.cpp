/*
 * Keeps one spinner popup in a global slot and turns its icon while it lives. Instance asks the
 * window manager for the window when the slot is empty, and OnCreate fills the slot too.
 */
#include "services/rating/popup_loading_rate_manager.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "ui/window/window_manager.h"

namespace bonko::inline RateSystem {
namespace {

struct LoadingPopup {
    Ref<PopupLoadingRateManager> instance;
};

}

Ref<PopupLoadingRateManager> PopupLoadingRateManager::Instance()
{
    auto& instance = Global<LoadingPopup>().instance;
    if (!instance) {
        if (const Ref<Window> built = WindowManager::GetWindow(kWindowName))
            instance = built->object().Get<PopupLoadingRateManager>();
    }
    return instance;
}

void PopupLoadingRateManager::OnCreate()
{
    auto& instance = Global<LoadingPopup>().instance;
    // The slot may hold this very popup already, which must then stay.
    if (instance && instance.get() != this)
        Destroy(object());
    else
        instance = this;
}

void PopupLoadingRateManager::OnUpdate()
{
    // Unscaled time keeps the icon turning when game time is slowed or stopped. At 180 degrees a
    // second, a frame of 0.02 s turns it by 3.6.
    loadingIcon->RotateLocal({0, 0, rotateSpeed * Time::unscaledDeltaTime()});
}

}
