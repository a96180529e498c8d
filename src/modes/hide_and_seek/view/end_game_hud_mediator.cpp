#include "modes/hide_and_seek/view/end_game_hud_mediator.h"

#include "ads/core/ads_manager.h"
#include "data/money/money_di.h"
#include "data/money/money_displayer.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"
#include "framework/util/text_label_extension.h"
#include "game/popups/popup_overlay_all.h"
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
constexpr float kHappyOnLose = 5;
/// Real seconds of the ending before the ad and the screen.
constexpr float kEndingSeconds = 1.5f;
constexpr float kCountSeconds = 0.35f;
/// How long the doubling stands alone before the ways on appear.
constexpr float kOfferSeconds = 1.5f;

void Show(const Ref<Button>& button, bool shown)
{
    button->object().SetActive(shown);
}

void ShowDoubled(const Ref<EndGameHud>& hud, int total)
{
    Show(hud->buttonX2WinReward, false);
    TextLabelExtension::DoTextNumber(*hud->textWinReward, total, 2 * total, kCountSeconds).SetEase(Ease::Linear);
    hud->coinDisplayer->ShowPlusEffect(hud->textWinReward->object(), total);
}

void OfferDouble(const Ref<EndGameHud>& hud, int total)
{
    // Without an owner: coins that were earned are paid even if the screen has gone by then.
    const auto pay = [hud, total](const RewardedAdsManager::Token& ad) {
        if (ad.Result() != RewardedAdsManager::Result::Finished)
            return;
        MoneyDI::Coin().Plus(total);
        if (hud)
            ShowDoubled(hud, total);
    };
    AdsManager::Rewarded().Show(kAdPlace, "multi_win_reward").OnFinish(pay);
}

Routine WinRoutine(Ref<EndGameHud> hud, int total)
{
    if (hud->winSfx)
        Play(hud->winSfx);
    if (hud->confettiVfx)
        hud->confettiVfx->StartParticleEmission();
    AnalyticsLogEventLibrary::WinHideAndSeek(HideAndSeekDI::CurrentLevel());
    HideAndSeekDI::IncreaseCurrentLevel();
    MoneyDI::Coin().Plus(total);
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kHappyOnWin);
    {
        const InputBlock block;
        co_await WaitRealSeconds{kEndingSeconds};
    }
    co_await AdsManager::Interstitial().Show(kAdPlace, "win");

    hud->winUI->Open();
    hud->textWinReward->SetText("0");
    Show(hud->buttonHome_Win, false);
    Show(hud->buttonNext_Win, false);
    Show(hud->buttonX2WinReward, true);
    hud->coinDisplayer->object().SetActive(true);
    {
        const InputBlock block;
        TextLabelExtension::DoTextNumber(*hud->textWinReward, 0, total, kCountSeconds).SetEase(Ease::Linear);
        hud->coinDisplayer->SetAnimateAmount(MoneyDI::Coin().Amount() - total);
        hud->coinDisplayer->ShowPlusEffect(hud->textWinReward->object(), total);
        co_await WaitRealSeconds{kCountSeconds};
    }
    co_await WaitRealSeconds{kOfferSeconds};
    Show(hud->buttonHome_Win, true);
    Show(hud->buttonNext_Win, true);
}

Routine LoseRoutine(Ref<EndGameHud> hud)
{
    if (hud->loseSfx)
        Play(hud->loseSfx);
    AnalyticsLogEventLibrary::LoseHideAndSeek(HideAndSeekDI::CurrentLevel());
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kHappyOnLose);
    {
        const InputBlock block;
        co_await WaitRealSeconds{kEndingSeconds};
    }
    co_await AdsManager::Interstitial().Show(kAdPlace, "lose");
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
        hud.buttonNext_Win->onClick.Add(&hud, &ButtonNext_Win_OnClick);
        hud.buttonHome_Win->onClick.Add(&hud, &ButtonHome_Win_OnClick);
        hud.buttonReplay_Lose->onClick.Add(&hud, &ButtonReplay_Lose_OnClick);
        hud.buttonHome_Lose->onClick.Add(&hud, &ButtonHome_Lose_OnClick);
    }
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
    _view->StartRoutine(LoseRoutine(*_view));
}

void EndGameHudMediator::ButtonX2WinReward_OnClick()
{
    OfferDouble(*_view, _totalCoinWinReward);
}

void EndGameHudMediator::ReloadLevel()
{
    SceneTransitioner::Default().LoadSceneAsync("Hide And Seek");
}

void EndGameHudMediator::BackToHome()
{
    SceneTransitioner::Default().LoadSceneAsync("Talking Mode");
}

void EndGameHudMediator::Hide()
{
    _view->buttonX2WinReward->onClick.Remove(x2Listener);
    _view->object().SetActive(false);
}

}
