/*
 * Carries a level from its lobby to its ending. The first frame places the field by the level's
 * row; the start button then sets the player's GmRun, which the watcher and the other runners wait
 * on too, and lets the countdown run. The player's controller reports the outcome through Win or
 * Lose, and the first call moves state off None and starts a sequence that records the result,
 * holds the ending and opens a screen. The buttons there double the reward, reload the scene or go
 * home.
 */
#include "modes/green_red_light/green_red_light_mode.h"

#include "base/global.h"
#include "data/money/money_di.h"
#include "data/money/money_displayer.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/input/input.h"
#include "game/home/home_scene.h"
#include "modes/common/level_ending.h"
#include "modes/green_red_light/cam_follow.h"
#include "modes/green_red_light/enem_ctr.h"
#include "modes/green_red_light/level_table.h"
#include "modes/green_red_light/player_controller.h"
#include "modes/green_red_light/sound_manager.h"
#include "services/analytics/analytics_log_event_library.h"

namespace bonko::SquidGame {

namespace {

// Added to the happy stat at the end of a level; a loss raises it too, by less.
constexpr float kHappyOnWin = 20;
constexpr float kHappyOnLose = 5;
/// Real seconds of the ending before any screen covers it.
constexpr float kEndingSeconds = 3;

struct TheMode {
    Ref<GreenRedLightMode> instance;
};

void StopSongs()
{
    if (const Ref<SoundManager> sounds = SoundManager::instance()) {
        sounds->stop("enem");
        sounds->stop("search");
    }
}

void PlayModeSound(std::string_view name)
{
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->Play(name);
}

}

Ref<GreenRedLightMode> GreenRedLightMode::Instance()
{
    return Global<TheMode>().instance;
}

void GreenRedLightMode::OnCreate()
{
    Ref<GreenRedLightMode>& instance = Global<TheMode>().instance;
    // A mode already in the slot stays there, and a later one does not replace it.
    if (!instance || instance.get() == this)
        instance = this;
    buttonStartPlay->onClick.Add(this, &GreenRedLightMode::ButtonStartPlay_OnClick);
    buttonX2WinReward->onClick.Add(this, &GreenRedLightMode::ButtonX2WinReward_OnClick);
    buttonNext->onClick.Add(this, &GreenRedLightMode::ButtonNext_OnClick);
    buttonReplay->onClick.Add(this, &GreenRedLightMode::ButtonReplay_OnClick);
    buttonHome_Win->onClick.Add(this, &GreenRedLightMode::ButtonHome_OnClick);
    buttonHome_Lose->onClick.Add(this, &GreenRedLightMode::ButtonHome_OnClick);
}

void GreenRedLightMode::OnDestroy()
{
    if (Ref<GreenRedLightMode>& instance = Global<TheMode>().instance; instance.get() == this)
        instance = {};
}

void GreenRedLightMode::OnFirstFrame()
{
    AnalyticsLogEventLibrary::PlayGreenRedLight();
    SetupPlayerPos();
    movementTutorial->SetActive(true);
    PlayModeSound("start");
    textCurrentLevel->SetText(fmt::format("Level {}", GreenRedLightDI::CurrentLevel()));
}

void GreenRedLightMode::SetupPlayerPos()
{
    const GreenRedLightLevelRow& row = GreenRedLightLevelTable::RowOfLevel(GreenRedLightDI::CurrentLevel());
    // The runners die when time reaches 0, so it has to hold the level's own seconds before play
    // starts.
    time = static_cast<float>(row.seconds);
    const Vec3 player = mainPlayer->object().position();
    const float line = winLine->position().z;
    // Brings the player to x 0, y 0 and the row's distance short of the line. With the line at z
    // 40, a distance of 50 and the player at z -5, the shift is -5 and he starts at z -10.
    const Vec3 shift{-player.x, -player.y, (line - row.distance) - player.z};
    mainPlayer->object().Translate(shift);
    // The same shift for all keeps the runners' places relative to the player.
    for (const Ref<Object>& runner : listOtherPlayer)
        runner->Translate(shift);
    // Comes after the shift, since Settle reads where its target stands now.
    if (cameraFollow)
        cameraFollow->Settle();
}

void GreenRedLightMode::StartPlayLevel()
{
    if (const Ref<SoundManager> sounds = SoundManager::instance()) {
        sounds->stop("start");
        sounds->Play("click");
    }
    // This one flag releases the player, the other runners and the watcher together.
    mainPlayer->GmRun = true;
    lobbyUI->SetActive(false);
    playingUI->SetActive(true);
    // From here the hint stays on level 1 alone, until the first press.
    movementTutorial->SetActive(GreenRedLightDI::CurrentLevel() == 1);
    isPlaying = true;
}

void GreenRedLightMode::OnUpdate()
{
    if (!isPlaying)
        return;
    if (Input::pointerDown())
        movementTutorial->SetActive(false);
    // Held at 0, the value at which the player and the other runners take the time as run out.
    time = std::max(time - Time::deltaTime(), 0.0f);
    // The cast drops the fraction, so the last second shows as 0 while there is still time to
    // finish.
    const std::string seconds = fmt::format("{}", static_cast<int>(time));
    textTimer->SetText(seconds);
    textTimerInEnvironment->SetText(seconds);
}

void GreenRedLightMode::Win()
{
    if (state != BattleState::None)
        return;
    // Set before the routine starts, so a later Win or Lose returns at the check above. The
    // computer's runners also stop taking decisions once it is set.
    state = BattleState::Win;
    StartRoutine(WinSequence());
}

void GreenRedLightMode::Lose()
{
    if (state != BattleState::None)
        return;
    state = BattleState::Lose;
    StartRoutine(LoseSequence());
}

void GreenRedLightMode::StopWatcher()
{
    // Disabling ends its updates and, through its OnDisable, cuts off the song and the search
    // sound.
    enemy->SetEnabled(false);
}

Routine GreenRedLightMode::WinSequence()
{
    StopWatcher();
    PlayModeSound("win");
    // Logged before the level is raised, so the record names the level just won.
    AnalyticsLogEventLibrary::WinGreenRedLight(GreenRedLightDI::CurrentLevel());
    GreenRedLightDI::IncreaseCurrentLevel();
    // Level, coins and happiness are granted before the wait, so a player who leaves during the
    // ending keeps them.
    MoneyDI::Coin().Plus(coinWinReward);
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kHappyOnWin);
    co_await HoldEndingThenInterstitial(kEndingSeconds, kAdPlace, "win");
    const WinRewardScreen screen = WinScreen();
    co_await RevealWinReward(screen, coinWinReward);
}

Routine GreenRedLightMode::LoseSequence()
{
    StopWatcher();
    AnalyticsLogEventLibrary::LoseGreenRedLight(GreenRedLightDI::CurrentLevel());
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kHappyOnLose);
    co_await HoldEndingThenInterstitial(kEndingSeconds, kAdPlace, "lose");
    // Changed before the window opens; a runner caught moving leaves the title as built.
    if (mainPlayer->outOfTime)
        loseTitle->SetText(timeUpTitle);
    loseUI->Open();
}

void GreenRedLightMode::ButtonX2WinReward_OnClick()
{
    // Offers the amount that the win has already paid, so 150 coins become 300.
    OfferDoubledWinReward(kRewardedAdPlace, coinWinReward, Owned(this, [this] { ShowDoubledReward(); }));
}

void GreenRedLightMode::ShowDoubledReward()
{
    ShowDoubledWinReward(WinScreen(), coinWinReward);
}

WinRewardScreen GreenRedLightMode::WinScreen() const
{
    // Built in one place, so that the first reveal and the doubled one work on the same widgets.
    return {.window = winUI,
            .textReward = textWinReward,
            .coinDisplayer = coinDisplayer,
            .buttonX2 = buttonX2WinReward,
            .buttonHome = buttonHome_Win,
            .buttonNext = buttonNext};
}

void GreenRedLightMode::ReloadLevel()
{
    StopSongs();
    // Serves both Next and Replay: a win has already raised the saved level, so the same scene
    // comes up with the next one, while after a loss it comes up unchanged.
    Scenes::Load(Scenes::active().buildIndex);
}

void GreenRedLightMode::BackToHome()
{
    LoadHomeScene();
}

}
