/*
 * Shows the outcome of a race. The game-over panel takes the first outcome, hides the start panel,
 * stops the music and picks one of three screens. Each screen's timeline records the result, hides
 * its parts, waits out the ending, then brings in its banners and, last, the home and replay
 * buttons. The winning screen also pays out coins and offers to double them.
 */
#include "modes/tube_race/result_screens.h"

#include "base/global.h"
#include "data/money/money_di.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/controls/button.h"
#include "engine/tween/tween.h"
#include "game/home/home_scene.h"
#include "game/levels/level_loaders.h"
#include "game/popups/popup_overlay_all.h"
#include "modes/common/level_ending.h"
#include "modes/tube_race/player.h"
#include "reactive/vorlan_rx.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_source_controller.h"
#include "ui/window/window.h"

namespace bonko::TubeRace {
namespace {

constexpr const char* kAdPlace = "tube_race";
constexpr int kHappyOnWin = 20;
constexpr int kHappyOtherwise = 5;
constexpr float kBannerSeconds = 0.5f;
/// How long the first place waits after the race, and the others.
constexpr float kFinishedDelay = 3;
constexpr float kWreckedDelay = 1.5f;

struct ThePanel {
    Ref<GameOverPanelControl> instance;
};

void SetActive(const Ref<Object>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

template <class Widget>
void SetActive(const Ref<Widget>& widget, bool active)
{
    if (widget)
        widget->object().SetActive(active);
}

}

void ResultScreen::OnCreate()
{
    if (buttonHome)
        buttonHome->onClick.Add(this, [] { LoadHomeScene(); });
    if (buttonReplay)
        buttonReplay->onClick.Add(this, [] { TubeRaceLevelLoader::LoadCurrentLevel(); });
}

void ResultScreen::Show(float delay)
{
    object().SetActive(true);
    StartRoutine(Timeline(delay));
}

void ResultScreen::ShowButtons(bool shown)
{
    SetActive(buttonHome, shown);
    SetActive(buttonReplay, shown);
}

// The middle part the timelines share: the window and overlay stay back until the hold and the
// interstitial step have finished. Callers await it before popping a banner, so that the banner
// does not play during the wait.
Routine ResultScreen::Reveal(float delay, const char* reason)
{
    co_await HoldEndingThenInterstitial(delay, kAdPlace, reason);
    if (window)
        window->Open();
    SetActive(autoShowMRec, true);
    SetActive(overlay, true);
}

void ResultScreen::PopBanner(const Ref<Object>& banner, float from, float seconds, Ease ease)
{
    if (!banner)
        return;
    banner->SetActive(true);
    // The banner starts at the larger scale and shrinks to 1; the tweens are unscaled, so a slowed
    // or stopped game clock does not hold them up.
    banner->SetLocalScale(from);
    tween::Scale(banner, 1, seconds).SetEase(ease).Unscaled();
    // It fades in as it shrinks, or the blown-up banner would cover the screen.
    Ref<CanvasGroup> group = banner->Get<CanvasGroup>();
    // A banner without a group is given one here, because the fade needs an alpha to work on.
    if (!group)
        group = banner->Add<CanvasGroup>();
    group->alpha = 0;
    tween::Alpha(group, 1, seconds).SetEase(ease).Unscaled();
}

Routine LoseUI::Timeline(float delay)
{
    AnalyticsLogEventLibrary::LoseTubeRace(TubeRaceDI::CurrentLevel());
    BonkoDI::IncreaseStat("happy", kHappyOtherwise);
    ShowButtons(false);
    SetActive(failedBanner, false);
    SetActive(overlay, false);
    PlayIfSet(playerExplosionSfx);
    // The lose sound waits for the whole explosion sound; with no explosion set the delay is 0.
    const float explosion = playerExplosionSfx ? playerExplosionSfx->Length() : 0;
    VorlanRx::RunActionDelayUnscaledTime([sound = loseSfx] { PlayIfSet(sound); }, explosion, this);
    co_await Reveal(delay, "lose");
    PopBanner(failedBanner, 5, 0.75f, Ease::InQuart);
    // The shrink takes 0.75 s and a rest of 0.5 s follows, so the buttons come 1.25 s after the
    // banner starts.
    co_await WaitRealSeconds{0.75f + 0.5f};
    ShowButtons(true);
}

Routine NotNumberOneUI::Timeline(float delay)
{
    AnalyticsLogEventLibrary::NotNumberOneTubeRace(TubeRaceDI::CurrentLevel());
    BonkoDI::IncreaseStat("happy", kHappyOtherwise);
    ShowButtons(false);
    SetActive(titleBanner, false);
    SetActive(failedBanner, false);
    SetActive(overlay, false);
    PlayIfSet(loseSfx);
    co_await Reveal(delay, "not_number_one");
    PopBanner(titleBanner, 3, kBannerSeconds, Ease::OutBack);
    co_await WaitRealSeconds{kBannerSeconds};
    PopBanner(failedBanner, 3, kBannerSeconds, Ease::OutBack);
    // One banner time covers the pop and the other is a rest, so the buttons appear 1.5 s after
    // the title started.
    co_await WaitRealSeconds{2 * kBannerSeconds};
    ShowButtons(true);
}

void NumberOneUI::OnCreate()
{
    // This override hides the base's version, so without the call the home and replay buttons
    // would have no handlers.
    ResultScreen::OnCreate();
    if (buttonX2WinReward)
        buttonX2WinReward->onClick.Add(this, &NumberOneUI::ButtonX2WinReward_OnClick);
}

Routine NumberOneUI::Timeline(float delay)
{
    AnalyticsLogEventLibrary::NumberOneTubeRace(TubeRaceDI::CurrentLevel());
    // The event above is logged first, so it carries the level just won. Level, coins and stat are
    // all granted before the first wait, so they do not depend on the rest of the timeline
    // running.
    TubeRaceDI::IncreaseCurrentLevel();
    MoneyDI::Coin().Plus(coinWinReward);
    BonkoDI::IncreaseStat("happy", kHappyOnWin);
    ShowButtons(false);
    SetActive(titleBanner, false);
    SetActive(overlay, false);
    SetActive(rewardPanel, false);
    SetActive(buttonX2WinReward, false);
    SetActive(coinDisplayer, false);
    PlayIfSet(winSfx);
    co_await Reveal(delay, "number_one");
    PopBanner(titleBanner, 3, kBannerSeconds, Ease::OutBack);
    co_await WaitRealSeconds{kBannerSeconds};
    SetActive(rewardPanel, true);
    SetActive(coinDisplayer, true);
    if (textWinReward)
        CountUpWinReward(*textWinReward, coinDisplayer.get(), coinWinReward);
    co_await HoldInputFor(kBannerSeconds);
    SetActive(buttonX2WinReward, true);
    // The doubling offer stands alone for this long before the home and replay buttons join it.
    co_await WaitRealSeconds{kWinOfferSeconds};
    ShowButtons(true);
}

void NumberOneUI::ButtonX2WinReward_OnClick()
{
    OfferDoubledWinReward(kAdPlace, coinWinReward, Owned(this, [this] { ShowDoubledReward(); }));
}

void NumberOneUI::ShowDoubledReward()
{
    // Once the reward is doubled the button goes, and nothing later in the timeline brings it
    // back.
    SetActive(buttonX2WinReward, false);
    if (textWinReward)
        CountUpDoubledWinReward(*textWinReward, coinDisplayer.get(), coinWinReward);
}

Ref<GameOverPanelControl> GameOverPanelControl::Instance()
{
    return Global<ThePanel>().instance;
}

void GameOverPanelControl::OnCreate()
{
    Global<ThePanel>().instance = this;
}

void GameOverPanelControl::ResetPanel()
{
    object().SetActive(false);
}

void GameOverPanelControl::EnablePanel(GameState gameState)
{
    // One outcome a race: a wreck after crossing the line, or the reverse, changes nothing.
    if (opened)
        return;
    // ResetPanel hides the panel without clearing this flag.
    opened = true;
    if (const Ref<GameCanvasControl> canvas = GameCanvasControl::Instance(); canvas && canvas->gameplayPanelControl)
        canvas->gameplayPanelControl->HidePanel();
    object().SetActive(true);
    if (ascBgMusic)
        ascBgMusic->Stop();
    // Any state other than LevelCompleted takes the losing screen, None and LevelStarted included.
    if (gameState != GameState::LevelCompleted) {
        if (loseUI)
            loseUI->Show(kWreckedDelay);
    } else if (player && player->steering.finalRank < 2) {
        // Rank 1 comes here, and so does 0; rank 2 and above, or no player set, falls through to
        // the last screen.
        if (numberOneUI)
            numberOneUI->Show(kFinishedDelay);
    } else if (notNumberOneUI) {
        notNumberOneUI->Show(kFinishedDelay);
    }
}

}
