/*
 * Runs two coin popups on one shared timeline: opening hides the refuse button, the popup's own
 * presentation plays, and then the button appears. Both send their ad claim through one method,
 * which pays first and celebrates afterwards. One popup pays only for the ad, while the other also
 * pays during its presentation, so its label has to count on from a sum already shown.
 */
#include "game/torture/ui/reward_popups.h"

#include "ads/core/rewarded_ad.h"
#include "base/composite_format.h"
#include "data/money/money_di.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "framework/util/text_label_extension.h"
#include "game/popups/popup_overlay_all.h"
#include "ui/window/window_manager.h"

namespace bonko::inline Thudley {
namespace {

constexpr const char* kCoinsFormat = "+{0} Coins";
constexpr std::string_view kRoomPlace = "popup_complete_room_reward";
// In real time.
constexpr float kSecondsBeforeRefusal = 1.5f;
constexpr float kCountUpSeconds = 0.75f;

}

// Overrides have to call this, or the refuse button stays dead and opening starts no timeline.
void CoinOfferPopup::OnCreate()
{
    buttonRefuse->onClick.Add(this, &CoinOfferPopup::ButtonRefuse_OnClick);
    window->windowEvents.onOpen.Add(this, &CoinOfferPopup::Window_OnOpen);
}

void CoinOfferPopup::Window_OnOpen(const WindowEventData&)
{
    StartRoutine(WindowOpenTimeline());
}

Routine CoinOfferPopup::WindowOpenTimeline()
{
    // Cleared at each opening, so that a popup shown again can be claimed again.
    claimedReward = false;
    buttonRefuse->object().SetActive(false);
    co_await Present();
    buttonRefuse->object().SetActive(true);
}

// The claimed flag is set only in the celebration. An ad that never pays therefore leaves the
// offer open for another try, while a tap after a paid one returns at once.
void CoinOfferPopup::ClaimByAd(std::string_view where, std::string_view reason, int coins, Ref<Button> from)
{
    if (claimedReward)
        return;
    auto celebrate = Owned(this, [this, coins, from] {
        claimedReward = true;
        OnClaimed();
        coinDisplayer->ShowPlusEffect(from->object(), coins, Owned(this, [this] { window->Close(); }));
    });
    // The payment uses only captured values, not the popup, and comes before the celebration,
    // which does need the popup.
    OfferRewardedAd(where, reason, [coins, celebrate]() mutable {
        MoneyDI::Coin().Plus(coins);
        celebrate();
    });
}

Ref<PopupTortureRewardManager> PopupTortureRewardManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupTortureRewardManager>();
}

void PopupTortureRewardManager::OnCreate()
{
    buttonClaimReward->onClick.Add(this, &PopupTortureRewardManager::ButtonClaimReward_OnClick);
    CoinOfferPopup::OnCreate();
}

Routine PopupTortureRewardManager::Present()
{
    textCoinReward->SetText(FormatComposite(kCoinsFormat, coinReward));
    co_await WaitRealSeconds{kSecondsBeforeRefusal};
}

void PopupTortureRewardManager::ButtonClaimReward_OnClick()
{
    ClaimByAd("popup_torture_reward", "claim_reward", coinReward, buttonClaimReward);
}

Ref<PopupCompleteRoomRewardManager> PopupCompleteRoomRewardManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupCompleteRoomRewardManager>();
}

void PopupCompleteRoomRewardManager::OnCreate()
{
    buttonMultiReward->onClick.Add(this, &PopupCompleteRoomRewardManager::ButtonMultiReward_OnClick);
    CoinOfferPopup::OnCreate();
}

Routine PopupCompleteRoomRewardManager::Present()
{
    textCoinReward->SetText(FormatComposite(kCoinsFormat, 0));
    InputBlock block;
    // The count-up waits for the window to be fully open, and until then the label reads "+0
    // Coins".
    co_await WaitUntil{[this] { return window->IsOpened(); }};

    // The whole sum is paid here at once; the running number below is only display.
    MoneyDI::Coin().Plus(coinReward, kRoomPlace, "reward");
    DoTextCoinReward(0, coinReward, kCountUpSeconds);
    coinDisplayer->ShowPlusEffect(textCoinReward->object(), coinReward);
    co_await WaitRealSeconds{kCountUpSeconds};

    // Input returns before the second wait, so the ad offer can be taken while the refuse button
    // is still hidden.
    block.Release();
    co_await WaitRealSeconds{kSecondsBeforeRefusal - kCountUpSeconds};
}

// With a reward of 50 the label runs from 50 to 100, which is the opening payment plus the equal
// sum for the ad.
void PopupCompleteRoomRewardManager::OnClaimed()
{
    DoTextCoinReward(coinReward, 2 * coinReward, kCountUpSeconds);
}

void PopupCompleteRoomRewardManager::ButtonMultiReward_OnClick()
{
    ClaimByAd(kRoomPlace, "multi_reward", coinReward, buttonMultiReward);
}

void PopupCompleteRoomRewardManager::DoTextCoinReward(int from, int to, float duration)
{
    TextLabelExtension::DoTextNumber(*textCoinReward, kCoinsFormat, from, to, duration);
}

}
