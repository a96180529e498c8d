/*
 * Plays the end of a level: a pause with input held, an interstitial, then a win screen that
 * counts up coins already paid and offers them again for a rewarded ad. RevealWinReward opens the
 * screen. OfferDoubledWinReward pays the second share and then runs its callback, the place to
 * call ShowDoubledWinReward.
 */
#include "modes/common/level_ending.h"

#include "ads/core/ads_manager.h"
#include "ads/core/rewarded_ad.h"
#include "data/money/money_di.h"
#include "data/money/money_displayer.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"
#include "framework/util/text_label_extension.h"
#include "game/popups/popup_overlay_all.h"
#include "ui/window/window.h"

namespace bonko::inline GameModeSystem {
namespace {

void Show(const Ref<Button>& button, bool shown)
{
    button->object().SetActive(shown);
}

}

Routine HoldEndingThenInterstitial(float seconds, std::string_view where, std::string_view reason)
{
    co_await HoldInputFor(seconds);
    co_await AdsManager::Interstitial().Show(where, reason);
}

void CountUpWinReward(Label& text, MoneyDisplayer* counter, int reward)
{
    text.SetText("0");
    TextLabelExtension::DoTextNumber(text, 0, reward, kWinRewardCountSeconds).SetEase(Ease::Linear);
    if (!counter)
        return;
    // The reward is already in the amount: with 130 coins, 30 of them just won, the counter goes
    // back to 100 before the 30 fly in.
    counter->SetAnimateAmount(MoneyDI::Coin().Amount() - reward);
    counter->ShowPlusEffect(text.object(), reward);
}

void OfferDoubledWinReward(std::string_view where, int reward, std::function<void()> paid, std::string_view reason)
{
    OfferRewardedAd(where, reason, [reward, paid = std::move(paid)] {
        MoneyDI::Coin().Plus(reward);
        paid();
    });
}

void CountUpDoubledWinReward(Label& text, MoneyDisplayer* counter, int reward)
{
    TextLabelExtension::DoTextNumber(text, reward, 2 * reward, kWinRewardCountSeconds).SetEase(Ease::Linear);
    if (counter)
        counter->ShowPlusEffect(text.object(), reward);
}

// Takes the screen by value because the routine still uses it after its waits, when a caller's
// object may be gone.
Routine RevealWinReward(WinRewardScreen screen, int reward)
{
    screen.window->Open();
    Show(screen.buttonHome, false);
    Show(screen.buttonNext, false);
    // Shown again, since ShowDoubledWinReward hides it after a doubled win.
    Show(screen.buttonX2, true);
    screen.coinDisplayer->object().SetActive(true);
    CountUpWinReward(*screen.textReward, screen.coinDisplayer.get(), reward);
    co_await HoldInputFor(kWinRewardCountSeconds);
    // The hold on input is over by now, so the doubling can be taken; home and next appear about
    // 1.85 s after the opening.
    co_await WaitRealSeconds{kWinOfferSeconds};
    Show(screen.buttonHome, true);
    Show(screen.buttonNext, true);
}

void ShowDoubledWinReward(const WinRewardScreen& screen, int reward)
{
    Show(screen.buttonX2, false);
    CountUpDoubledWinReward(*screen.textReward, screen.coinDisplayer.get(), reward);
}

}
