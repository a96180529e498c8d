#include "content/popups/home_popups.h"

#include "ui/window/window_manager.h"

namespace bonko {

void RegisterHomePopups()
{
    WindowManager::RegisterWindowPrefab("popup bonko food shop", BuildFoodShopPopup);
    WindowManager::RegisterWindowPrefab("popup select mini game", BuildMiniGamePopup);
    WindowManager::RegisterWindowPrefab("popup setting", BuildSettingsPopup);
    WindowManager::RegisterWindowPrefab("popup daily mission", BuildMissionsPopup);
}

}
