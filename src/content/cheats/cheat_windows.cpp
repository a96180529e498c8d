/*
 * Builds the two developer windows, the code prompt and the grid of cheats, and registers their
 * builders by window name. Most buttons of the grid come from `AddCheat`, which makes the button,
 * adds the component that carries out the cheat and ties the two together. Only references are set
 * here; what a press does is up to the components.
 */
#include "content/cheats/cheat_windows.h"

#include <type_traits>

#include "cheats/cheat_ads_buttons.h"
#include "cheats/cheat_game_buttons.h"
#include "cheats/hide_game_ui_buttons.h"
#include "cheats/popup_enable_cheat.h"
#include "content/kit/kit.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

constexpr Vec2 kCheatCell{420, 116};
/// Short captions grow no larger than middling ones, so that the grid reads at nearly one size.
constexpr float kCheatCaptionScale = 0.55f;

// Returns the component so that a caller can set what differs, as the gem button does with its
// money type.
template <class Cheat>
Cheat& AddCheat(Object& grid, std::string name, std::string_view caption, kit::Tone tone = kit::Tone::Sky)
{
    const kit::ButtonView view = kit::Button(grid, std::move(name), caption, tone);
    kit::CapCaption(view, kCheatCaptionScale);
    auto& cheat = view.object().Add<Cheat>();
    cheat.button = view;
    // Decided at compile time: for a cheat that isn't a `ButtonCheatLabeled` the assignment is
    // dropped, so such a class needs no `textButton`.
    if constexpr (std::is_base_of_v<ButtonCheatLabeled, Cheat>)
        cheat.textButton = view.label();
    return cheat;
}

void BuildEnableCheatPopup(Object& root)
{
    const auto popup = kit::Popup(root, "Developer");
    auto& enable = root.Add<PopupEnableCheat>();
    enable.window = popup.window;
    enable.ipfPassword = kit::TextField(popup.content, "ipfPassword", "Code");
    enable.buttonEnable = kit::Button(popup.content, "buttonEnable", "Enable", kit::Tone::Mint, "check");
    enable.buttonOpenPopupCheat = kit::Button(popup.content, "buttonOpenPopupCheat", "Cheats", kit::Tone::Grape);
}

void BuildCheatPopup(Object& root)
{
    const auto popup = kit::Popup(root, "Cheats", {.width = 980});
    root.Add<PopupCheatManager>().window = popup.window;
    // Two columns of 420 and a gap of 16 take 856 of the window's 980. The fourteen buttons below
    // fill seven rows.
    const auto grid = kit::Grid(popup.content, "buttons", 2, kCheatCell, 16);

    AddCheat<ButtonCheat_AddMoney>(grid, "buttonAddCoin", "", kit::Tone::Sun);
    // The coin button above keeps the component's default money type; only this one sets it.
    AddCheat<ButtonCheat_AddMoney>(grid, "buttonAddGem", "", kit::Tone::Sun).moneyType = MoneyType::Gem;
    AddCheat<ButtonCheat_UnlockAllWeapon>(grid, "buttonUnlockWeapons", "Unlock All Weapons", kit::Tone::Mint);
    AddCheat<ButtonCheat_EnableDisableCheatUiInGame>(grid, "buttonCheatUiInGame", "", kit::Tone::Mint);
    AddCheat<ButtonCheat_HideAllGameUI>(grid, "buttonHideAllUI", "", kit::Tone::Grape);
    AddCheat<ButtonCheat_HidePartGameUI>(grid, "buttonHidePartUI", "", kit::Tone::Grape);
    AddCheat<ButtonCheat_ChangeAdsFakeActiveMode>(grid, "buttonFakeAds", "");
    AddCheat<ButtonCheat_ChangeAdsFakeShowMode>(grid, "buttonFakeAdsSilent", "");
    AddCheat<ButtonCheat_ShowInter>(grid, "buttonShowInter", "Show Inter");
    AddCheat<ButtonCheat_ShowRewarded>(grid, "buttonShowRewarded", "Show Rewarded");
    AddCheat<ButtonCheat_HideAllBanner>(grid, "buttonHideBanner", "Hide Banners");
    AddCheat<ButtonCheat_HideAllMRec>(grid, "buttonHideMRec", "Hide MRecs");
    AddCheat<ButtonCheat_GetFirebaseMessagingToken>(grid, "buttonPushToken", "Copy Push Token");
    // Not made by `AddCheat`, because its component goes on the window's root instead of the
    // button; the caption cap therefore has to be applied separately.
    const kit::ButtonView mediation = kit::Button(grid, "buttonMediation", "Mediation Debugger");
    kit::CapCaption(mediation, kCheatCaptionScale);
    root.Add<ButtonShowAppLovinMediation>().button = mediation;
}

}

void RegisterCheatWindows()
{
    WindowManager::RegisterWindowPrefab(PopupEnableCheat::kWindowName, BuildEnableCheatPopup);
    WindowManager::RegisterWindowPrefab(PopupCheatManager::kWindowName, BuildCheatPopup);
}

}
