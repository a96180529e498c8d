/*
 * Wires the level's buttons and turns the first win or loss into a result screen. WinLevel and
 * LoseLevel lead to End, which records the outcome and starts Ending; that waits, pays out for a
 * win and opens the matching screen. The screens' events come back here and, like the replay and
 * back buttons, load a scene after an interstitial. The buttons and both screens are used without
 * a test, so they must be set before OnCreate.
 */
#include "modes/lazy_jump/game_manager.h"

#include "ads/core/ads_manager.h"
#include "base/log.h"
#include "data/money/money_di.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"
#include "game/home/home_scene.h"
#include "game/levels/level_loaders.h"
#include "game/popups/popup_overlay_all.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/result_screens.h"
#include "ui/audio/audio_asset.h"

namespace bonko::LazyJump {
namespace {

constexpr float kResultWaitSeconds = 1.5f;
constexpr float kMusicFadeSeconds = 2;

// Serves replay and next level alike: a win has already raised the current level when its screen
// opens, and a loss leaves it as it was.
void LoadDueLevel()
{
    LazyJumpLevelLoader::LoadCurrentLevel();
}

void LoadHome()
{
    LoadHomeScene();
}

}

Ref<GameManager> GameManager::Find()
{
    return Scenes::FindComponent<GameManager>();
}

void GameManager::OnCreate()
{
    buttonReplay->onClick.Add(this, [this] { AfterAd("replay_level", LoadDueLevel); });
    buttonBack->onClick.Add(this, [this] { AfterAd("back_to_home", LoadHome); });
    buttonPlay->onClick.Add(this, &GameManager::StartGame);
    winUI->nextLevel.Add(this, [this] { AfterAd("win_ui_next_level", LoadDueLevel); });
    winUI->backToHome.Add(this, [this] { AfterAd("win_ui_back_to_home", LoadHome); });
    loseUI->replayLevel.Add(this, [this] { AfterAd("lose_ui_replay_level", LoadDueLevel); });
    loseUI->backToHome.Add(this, [this] { AfterAd("lose_ui_back_to_home", LoadHome); });
}

void GameManager::OnFirstFrame()
{
    const int level = LazyJumpDI::CurrentLevel();
    textLevel->SetText(fmt::format("Day {}", level));
    // Set either way, so that a tutorial left visible in the scene is hidden from day 2 on.
    if (tutorial)
        tutorial->SetActive(level == 1);
    PlayMusic();
}

void GameManager::PlayMusic()
{
    if (!bgMusic)
        return;
    const Ref<AudioSourceController> music = bonko::Play(bgMusic);
    if (!music)
        return;
    music->SetLoop(true);
    AudioSource& source = music->AudioSource();
    // Silent at first, so that the fade rises from 0 to 1 over its 2 seconds.
    source.SetVolume(0);
    tween::Volume(source, 1, kMusicFadeSeconds).SetEase(Ease::Linear);
}

void GameManager::StartGame()
{
    PlaySound("Click");
    lobbyUI->SetActive(false);
}

void GameManager::AfterAd(const char* reason, void (*then)())
{
    AdsManager::Interstitial().Show(kAdWhere, reason).OnFinish([then](const auto&) { then(); }, this);
}

void GameManager::Win()
{
    End(GameState::Win);
}

void GameManager::Lose()
{
    End(GameState::Lose);
}

void GameManager::End(GameState outcome)
{
    // A win after a loss, a loss after a win or a repeat of either stops here, so the reward is
    // paid at most once.
    if (gameState != GameState::None)
        return;
    gameState = outcome;
    StartRoutine(Ending(outcome));
}

Routine GameManager::Ending(GameState outcome)
{
    const bool won = outcome == GameState::Win;
    Log::Info("{}", won ? "Win" : "Lose");
    PlayIfSet(won ? winSfx : loseSfx);
    co_await HoldInputFor(kResultWaitSeconds);
    if (!won) {
        // A lost level changes neither the level nor the coins.
        loseUI->Open();
        co_return;
    }
    LazyJumpDI::IncreaseCurrentLevel();
    MoneyDI::Coin().Plus(WIN_COIN_REWARD, kAdWhere, "win");
    // The screen counts up to coinReward, so it is set before the screen opens.
    winUI->coinReward = WIN_COIN_REWARD;
    winUI->Open();
}

void WinLevel()
{
    if (const Ref<GameManager> manager = GameManager::Find())
        manager->Win();
}

void LoseLevel()
{
    if (const Ref<GameManager> manager = GameManager::Find())
        manager->Lose();
}

}
