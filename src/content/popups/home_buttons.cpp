/*
 * Builds HUD buttons that carry their own behaviour, so a screen only has to place them. Settings
 * and missions go through Opening, which makes a press open a window by its registered name; the
 * free coin button is run by a component instead.
 */
#include "content/popups/home_buttons.h"

#include "content/kit/kit.h"
#include "game/popups/button_watch_ads_for_free_coin.h"
#include "game/popups/missions/daily_mission_dot_notify.h"
#include "game/popups/missions/popup_daily_mission_manager.h"
#include "game/popups/popup_setting_manager.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

kit::ButtonView Opening(std::string_view windowName, kit::ButtonView button)
{
    // The handler keeps a view of the name, not a copy, so the text must outlive the button. Both
    // callers pass a window's kWindowName.
    button->onClick.Add(Owner::Nobody(), [windowName] { WindowManager::OpenWindow(windowName); });
    return button;
}

}

kit::ButtonView BuildSettingsButton(Object& parent)
{
    return Opening(PopupSettingManager::kWindowName, kit::IconButton(parent, "buttonSetting", "settings"));
}

kit::ButtonView BuildMissionsButton(Object& parent)
{
    const auto button = kit::IconButton(parent, "buttonDailyMission", "missions", kit::Tone::Sun);
    button.object().Add<DailyMissionDotNotify>().dot = kit::RedDot(button.content(), "dot");
    return Opening(PopupDailyMissionManager::kWindowName, button);
}

kit::View<> BuildFreeCoinButton(Object& parent, Ref<MoneyDisplayer> coinDisplayer)
{
    const auto holder = kit::Box(parent, "freeCoin");
    const auto button = kit::IconButton(holder, "button", "coins", kit::Tone::Mint);
    kit::Animate(button.icon(), {.sway = 6, .seconds = 1.6f});
    kit::Icon(button.content(), "adBadge", "ad", 60).At(kit::TopRight, {-16, -20});

    // The component sits on the holder, so hiding the button leaves the component's own object
    // active.
    auto& freeCoin = holder.object().Add<ButtonWatchAdsForFreeCoin>();
    freeCoin.button = button;
    freeCoin.textCoinValue = kit::Title(button.content(), "textCoinValue", "", 50).At(kit::Bottom, {0, -22});
    freeCoin.coinDisplayer = coinDisplayer;
    return holder.Size(button.rect().size().x);
}

}
