/*
 * Closes a match: it books the result, holds the ending, shows the ad and then brings up the win
 * or lose window. Show binds the buttons, hides both windows and picks a side, and that side
 * starts a coroutine on the view. Level, coins and stat are saved before the coroutine waits, so
 * they do not depend on the player reaching the window.
 */
#include "modes/hide_and_seek/view/end_game_hud_mediator.h"

#include "data/money/money_di.h"
#include "data/money/money_displayer.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "game/home/home_scene.h"
#include "modes/common/level_ending.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/ui/win_reward.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"
#include "ui/scenes/scene_transitioner.h"
#include "ui/widgets/ui_particle_system.h"
#include "ui/window/window.h"

namespace bonko::HideAndSeek {

namespace {

constexpr std::string_view kAdPlace = "hide_and_seek";
constexpr float kHappyOnWin = 20;
// A loss raises the stat too, by a quarter of what a win gives.
constexpr float kHappyOnLose = 5;
/// Real seconds of the ending before the ad and the screen.
constexpr float kEndingSeconds = 1.5f;
// The first reveal and the doubled one both build their screen here, so they work on the same
// widgets.
WinRewardScreen WinScreenOf(const EndGameHud& hud)
{
    return {.window = hud.winUI,
            .textReward = hud.textWinReward,
            .coinDisplayer = hud.coinDisplayer,
            .buttonX2 = hud.buttonX2WinReward,
            .buttonHome = hud.buttonHome_Win,
            .buttonNext = hud.buttonNext_Win};
}

void OfferDouble(const Ref<EndGameHud>& hud, int total)
{
    OfferDoubledWinReward(kAdPlace, total,
                          Owned(hud, [hud, total] { ShowDoubledWinReward(WinScreenOf(*hud), total); }));
}

// The view and the total come by value and the mediator is not used, so the routine can go on
// without it.
Routine WinRoutine(Ref<EndGameHud> hud, int total)
{
    PlayIfSet(hud->winSfx);
    if (hud->confettiVfx)
        hud->confettiVfx->StartParticleEmission();
    // Logged before the level goes up, or the win would count for the next level.
    AnalyticsLogEventLibrary::WinHideAndSeek(HideAndSeekDI::CurrentLevel());
    HideAndSeekDI::IncreaseCurrentLevel();
    MoneyDI::Coin().Plus(total);
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kHappyOnWin);
    co_await HoldEndingThenInterstitial(kEndingSeconds, kAdPlace, "win");
    const WinRewardScreen screen = WinScreenOf(*hud);
    co_await RevealWinReward(screen, total);
}

Routine LoseRoutine(Ref<EndGameHud> hud)
{
    PlayIfSet(hud->loseSfx);
    AnalyticsLogEventLibrary::LoseHideAndSeek(HideAndSeekDI::CurrentLevel());
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kHappyOnLose);
    co_await HoldEndingThenInterstitial(kEndingSeconds, kAdPlace, "lose");
    hud->loseUI->Open();
}

}

void EndGameHudMediator::Show()
{
    EndGameHud& hud = *_view;
    hud.object().SetActive(true);
    if (!isInitialized) {
        isInitialized = true;
        x2Listener = hud.buttonX2WinReward->onClick.Add(&hud, [this] { ButtonX2WinReward_OnClick(); });
        // These four handlers are static and hold no mediator, so they may stay bound after Hide.
        hud.buttonNext_Win->onClick.Add(&hud, &ButtonNext_Win_OnClick);
        hud.buttonHome_Win->onClick.Add(&hud, &ButtonHome_Win_OnClick);
        hud.buttonReplay_Lose->onClick.Add(&hud, &ButtonReplay_Lose_OnClick);
        hud.buttonHome_Lose->onClick.Add(&hud, &ButtonHome_Lose_OnClick);
    }
    // Neither window may show during the ending; the lose window, for one, opens only after the
    // ad.
    hud.winUI->object().SetActive(false);
    hud.loseUI->object().SetActive(false);
    _isWin ? Win() : Lose();
}

void EndGameHudMediator::Win()
{
    _totalCoinWinReward = UI::WinReward(_view->gameHud->Coins()).TotalCoinWinReward();
    _view->StartRoutine(WinRoutine(*_view, _totalCoinWinReward));
}

void EndGameHudMediator::Lose()
{
    EndGameHud& hud = *_view;
    // The texts are set before the routine starts, so they are in place when the window opens.
    const EndGameHud::LoseWords& words = _isHider ? hud.hiderLost : hud.seekerLost;
    hud.loseTitle->SetText(words.title);
    hud.loseTip->SetText(words.tip);
    _view->StartRoutine(LoseRoutine(*_view));
}

void EndGameHudMediator::ButtonX2WinReward_OnClick()
{
    OfferDouble(*_view, _totalCoinWinReward);
}

void EndGameHudMediator::ReloadLevel()
{
    // Next and Replay share this: a win has already raised the saved level, while a loss leaves
    // it, so the same load gives the new level or the old one.
    SceneTransitioner::Default().LoadSceneAsync("Hide And Seek");
}

void EndGameHudMediator::BackToHome()
{
    LoadHomeScene();
}

void EndGameHudMediator::Hide()
{
    _view->buttonX2WinReward->onClick.Remove(x2Listener);
    _view->object().SetActive(false);
}

}
