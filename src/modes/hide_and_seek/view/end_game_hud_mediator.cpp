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

void Load(std::string scene)
{
    SceneTransitioner::Default().LoadSceneAsync(std::move(scene));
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
    hud.winUI->object().SetActive(false);
    hud.loseUI->object().SetActive(false);
    if (!_isWin) {
        hud.buttonReplay_Lose->onClick.Add(&hud, [] { Load("Hide And Seek"); });
        hud.buttonHome_Lose->onClick.Add(&hud, [] { Load("Talking Mode"); });
        hud.StartRoutine(LoseRoutine(hud));
        return;
    }
    // Read once: coins may still be picked up under the screen, and the sum shown, paid and doubled stays one.
    const int total = UI::WinReward(hud.gameHud->Coins()).TotalCoinWinReward();
    hud.buttonNext_Win->onClick.Add(&hud, [] { Load("Hide And Seek"); });
    hud.buttonHome_Win->onClick.Add(&hud, [] { Load("Talking Mode"); });
    hud.buttonX2WinReward->onClick.Add(&hud, [hud = Ref<EndGameHud>(&hud), total] { OfferDouble(hud, total); });
    hud.StartRoutine(WinRoutine(hud, total));
}

void EndGameHudMediator::Hide()
{
    _view->object().SetActive(false);
}

}
