/*
 * Plays the end of a run each time the window opens: the numbers count up with taps blocked, then
 * the ad offer appears, and a second later the ways out. A watched ad pays the coins once more and
 * doubles the number shown. Score, best, coins and actions must be set before opening, as the
 * routine reads them while it runs.
 */
#include "game/popups/result_popups.h"

#include "ads/core/rewarded_ad.h"
#include "data/money/money_di.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "framework/util/text_label_extension.h"
#include "game/popups/popup_overlay_all.h"
#include "ui/window/window_manager.h"

namespace bonko {

namespace {

constexpr float kCountSeconds = 0.5f;
/// How long the offer stands alone before the ways out appear.
constexpr float kOfferSeconds = 1;
constexpr std::string_view kMultiRewardReason = "multi_reward";

// Emptied before it is called, so a second press finds nothing to run, and an action that sets a
// new one does not lose it.
void RunOnce(std::function<void()>& action)
{
    if (const auto taken = std::exchange(action, nullptr))
        taken();
}

}

Ref<PopupLoseManager> PopupLoseManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupLoseManager>();
}

Ref<PopupWinManager> PopupWinManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupWinManager>();
}

void ResultPopup::OnCreate()
{
    buttonMultiReward->onClick.Add(this, &ResultPopup::OfferMultiReward);
    buttonHome->onClick.Add(this, [this] { RunOnce(returnToHome_Once); });
    buttonReplay->onClick.Add(this, [this] { RunOnce(replay_Once); });
    window->windowEvents.onOpen.Add(this, [this](const WindowEventData&) {
        // Reopening ends the earlier run, or two routines would write to the same labels and
        // buttons.
        presenting.Stop();
        presenting = StartRoutine(Present());
    });
}

Routine ResultPopup::Present()
{
    for (const Ref<Label>& label : {textScore, textHighScore, textCoinReward})
        label->SetText("0");
    for (const Ref<Button>& button : {buttonMultiReward, buttonHome, buttonReplay})
        button->object().SetActive(false);

    co_await CountUp();
    buttonMultiReward->object().SetActive(true);
    co_await WaitSeconds{kOfferSeconds};
    buttonHome->object().SetActive(true);
    buttonReplay->object().SetActive(true);
}

Routine ResultPopup::CountUp()
{
    // Lasts as long as this routine, so taps are back before `Present` shows the first button.
    const InputBlock block;
    co_await WaitUntil{[this] { return window->IsOpened(); }};

    TextLabelExtension::DoTextNumber(*textScore, 0, score, kCountSeconds);
    co_await WaitSeconds{kCountSeconds};
    TextLabelExtension::DoTextNumber(*textHighScore, 0, highScore, kCountSeconds);
    co_await WaitSeconds{kCountSeconds};

    // Set by the effect's callback, which holds the routine here until the coins have landed.
    const auto landed = WaitToken<>::Create();
    coinEmissionAndFlyEffectUI->Play(textScore->object(), textCoinReward->object(), coin, textCoinReward, 0, {},
                                     [landed] { landed.SetResult(); });
    co_await landed;
}

void ResultPopup::OfferMultiReward()
{
    // Without an owner: coins that were earned are paid even if the popup has gone by then.
    OfferRewardedAd(placement, kMultiRewardReason, [popup = Ref<ResultPopup>(this), amount = coin, where = placement] {
        // Pays the amount copied when the ad was requested. With 50 coins this adds 50 to the 50
        // that the caller pays.
        MoneyDI::Coin().Plus(amount, where, kMultiRewardReason);
        if (popup)
            popup->ShowDoubled();
    });
}

void ResultPopup::ShowDoubled()
{
    buttonMultiReward->object().SetActive(false);
    // Starts from the amount already on the label: with 50 coins, 50 more fly in on top of 50.
    // `coin` becomes 100 only afterwards, since both arguments need the old value.
    coinEmissionAndFlyEffectUI->Play(buttonMultiReward->object(), textCoinReward->object(), coin, textCoinReward, coin);
    coin *= 2;
}

}
