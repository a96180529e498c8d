/*
 * Ties the names of the home windows to the functions that build them. Buttons open these windows
 * by name alone, so this has to run before the first press, and a new home window needs its own
 * entry here.
 */
#include "content/popups/home_popups.h"

#include "game/popups/missions/popup_daily_mission_manager.h"
#include "game/popups/popup_bonko_food_shop_manager.h"
#include "game/popups/popup_select_mini_game_manager.h"
#include "game/popups/popup_setting_manager.h"
#include "ui/window/window_manager.h"

namespace bonko {

void RegisterHomePopups()
{
    WindowManager::RegisterWindowPrefab(PopupBonkoFoodShopManager::kWindowName, BuildFoodShopPopup);
    WindowManager::RegisterWindowPrefab(PopupSelectMiniGameManager::kWindowName, BuildMiniGamePopup);
    WindowManager::RegisterWindowPrefab(PopupSettingManager::kWindowName, BuildSettingsPopup);
    WindowManager::RegisterWindowPrefab(PopupDailyMissionManager::kWindowName, BuildMissionsPopup);
}

}
