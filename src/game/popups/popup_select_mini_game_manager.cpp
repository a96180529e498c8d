/*
 * Gives each mini-game's button the action that starts its game. Every press takes the same path
 * through `Bind`: it announces that a mini-game was chosen, then loads it.
 */
#include "game/popups/popup_select_mini_game_manager.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "framework/streams/global_stream.h"
#include "game/levels/level_loaders.h"
#include "ui/scenes/scene_transitioner.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

// Keeps only the pointer, so the name must outlive the button's handler; the string literals
// passed below do.
std::function<void()> Loading(const char* sceneName)
{
    return [sceneName] { SceneTransitioner::Default().LoadSceneAsync(sceneName); };
}

}

Ref<PopupSelectMiniGameManager> PopupSelectMiniGameManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupSelectMiniGameManager>();
}

void PopupSelectMiniGameManager::OnCreate()
{
    Bind(*buttonPlay_FlappyBird, Loading("Flappy Bird"));
    Bind(*buttonPlay_BoatRace, Loading("Race"));
    Bind(*buttonPlay_SquidGame_GreenRedLight, Loading("Squid Game - Green Red Light"));
    Bind(*buttonPlay_HideAndSeek, Loading("Hide And Seek"));
    // This game and the next start through their own level loaders, at the current level, instead
    // of a fixed scene name.
    Bind(*buttonPlay_TubeRace, TubeRaceLevelLoader::LoadCurrentLevel);
    Bind(*buttonPlay_LazyJump, LazyJumpLevelLoader::LoadCurrentLevel);
}

void PopupSelectMiniGameManager::Bind(Button& button, std::function<void()> startGame)
{
    button.onClick.Add(this, [startGame = std::move(startGame)] {
        // Sent before the load is started, so listeners hear of the choice first.
        GlobalStream::GamePlay::OnClickPlayMiniGame().Emit();
        startGame();
    });
}

}
