/*
 * Gives the developer menu its actions for ads: switching the fake network's modes, hiding banners
 * and MRecs, and showing test ads. The two mode buttons look the fake service up afresh for every
 * tap and caption, so they keep no state of their own and show what the service reports. The other
 * ad buttons check for the manager first and then call it directly. The mediation button goes
 * straight to its SDK and needs no manager.
 */
#include "cheats/cheat_ads_buttons.h"

#include "ads/core/ads_manager.h"
#include "ads/networks/fake/fake_ads_service.h"
#include "engine/gui/controls/button.h"
#include "sdk/ads/app_lovin_sdk.h"
#include "sdk/sdk.h"

namespace bonko::inline CheatSystem {
namespace {

// Used both as the log message and as the caption of the mode buttons.
constexpr std::string_view kNoAdsManager = "AdsManager instance not exist";
constexpr std::string_view kWhere = "popup_cheat";
constexpr std::string_view kReason = "show_test";

/// Logs when there is no ads manager, for a button that then does nothing.
bool HasAdsManager()
{
    if (AdsManager::Instance())
        return true;
    Log::Error("{}", kNoAdsManager);
    return false;
}

/// The fake network, or null when there is none.
Ref<FakeAdsService> FakeService()
{
    // Only a missing manager is logged; a manager without a fake network gives null silently.
    return HasAdsManager() ? AdsManager::GetAdsService<FakeAdsService>("fake") : Ref<FakeAdsService>();
}

/// What the fake network's state gives, or that there is no ads manager; blank without a fake network.
template <class Caption>
std::string CaptionOfFake(Caption caption)
{
    // Asks for the instance directly instead of through HasAdsManager, so that refreshing a
    // caption logs nothing.
    if (!AdsManager::Instance())
        return std::string(kNoAdsManager);
    const auto fake = AdsManager::GetAdsService<FakeAdsService>("fake");
    return fake ? std::string(caption(*fake)) : std::string();
}

}

void ButtonCheat_ChangeAdsFakeActiveMode::Button_OnClick()
{
    const Ref<FakeAdsService> fake = FakeService();
    if (!fake)
        return;
    switch (const FakeAdsActiveMode mode = fake->ActiveMode()) {
    // The editor-only mode counts as off here, as it does in the caption. The first tap turns it
    // to On, and from there taps only switch between On and Off, so this button never brings the
    // editor-only mode back.
    case FakeAdsActiveMode::OnlyOnEditor:
    case FakeAdsActiveMode::Off: fake->SetActiveMode(FakeAdsActiveMode::On); break;
    case FakeAdsActiveMode::On: fake->SetActiveMode(FakeAdsActiveMode::Off); break;
    // An unknown mode is logged and left as it is.
    default: Log::Error("Not code for activeMode: {}", static_cast<int>(mode)); break;
    }
    // Has to follow the switch, because the caption reads the mode back from the service.
    RefreshLabel();
}

std::string ButtonCheat_ChangeAdsFakeActiveMode::Caption() const
{
    return CaptionOfFake([](const FakeAdsService& fake) {
        // The caption names what the next tap will do, not the current state: with the mode at On
        // it offers to disable.
        return fake.ActiveMode() == FakeAdsActiveMode::On ? "Disable Fake Ads" : "Enable Fake Ads";
    });
}

void ButtonCheat_ChangeAdsFakeShowMode::Button_OnClick()
{
    const Ref<FakeAdsService> fake = FakeService();
    if (!fake)
        return;
    // A plain toggle between the two modes; a value outside them is logged and kept.
    switch (const FakeAdsShowMode mode = fake->ShowMode()) {
    case FakeAdsShowMode::Silent: fake->SetShowMode(FakeAdsShowMode::Normal); break;
    case FakeAdsShowMode::Normal: fake->SetShowMode(FakeAdsShowMode::Silent); break;
    default: Log::Error("Not code for showMode: {}", static_cast<int>(mode)); break;
    }
    RefreshLabel();
}

std::string ButtonCheat_ChangeAdsFakeShowMode::Caption() const
{
    return CaptionOfFake([](const FakeAdsService& fake) {
        // Speaks of the silent mode, not of the ads: while silent, the tap offers to go back to
        // normal showing.
        return fake.ShowMode() == FakeAdsShowMode::Silent ? "Disable Fake Ads Silent" : "Enable Fake Ads Silent";
    });
}

void ButtonCheat_HideAllBanner::Button_OnClick()
{
    // The check comes first because the banner calls go through the manager.
    if (HasAdsManager())
        AdsManager::Banner().HideAll();
}

void ButtonCheat_HideAllMRec::Button_OnClick()
{
    if (HasAdsManager())
        AdsManager::MRec().HideAll();
}

void ButtonCheat_ShowInter::Button_OnClick()
{
    if (!HasAdsManager())
        return;
    // The result is known only when the ad finishes, so it is logged from the callback. The
    // callback captures nothing and therefore does not depend on this button still existing by
    // then.
    AdsManager::Interstitial().Show(kWhere, kReason).OnFinish([](const WaitToken<ShowInterstitialResult>& ad) {
        Log::Info("Show Inter Result: {}", ToString(ad.Result()));
    });
}

void ButtonCheat_ShowRewarded::Button_OnClick()
{
    if (!HasAdsManager())
        return;
    // Works like the interstitial button, with the rewarded ad's own result type; the reward
    // result is only logged here.
    AdsManager::Rewarded().Show(kWhere, kReason).OnFinish([](const WaitToken<ShowRewardedResult>& ad) {
        Log::Info("Show Rewarded Result: {}", ToString(ad.Result()));
    });
}

void ButtonShowAppLovinMediation::OnCreate()
{
    // The button is neither looked up on the object nor checked, unlike in ButtonCheatBase, so it
    // must be set before creation.
    button->onClick.Add(this, [] { Sdk<AppLovinSdk>().ShowMediationDebugger(); });
}

}
