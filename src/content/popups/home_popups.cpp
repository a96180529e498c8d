#include "content/popups/home_popups.h"

#include "engine/core/prefab.h"

namespace bonko {

void RegisterHomePopups()
{
    RegisterPrefab("Window/popup bonko food shop", BuildFoodShopPopup);
    RegisterPrefab("Window/popup select mini game", BuildMiniGamePopup);
    RegisterPrefab("Window/popup setting", BuildSettingsPopup);
    RegisterPrefab("Window/popup daily mission", BuildMissionsPopup);
}

}
