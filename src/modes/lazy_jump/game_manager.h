#pragma once

#include <memory>

#include "engine/core/component.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::LazyJump {

class LazyJumpWinUI;
class LazyJumpLoseUI;

enum class GameState { None = 0, Win = 1, Lose = 2 };

/// Runs one level: the lobby, the day label, the music, and whichever of a win or a loss comes first.
class GameManager : public Component {
public:
    static constexpr int WIN_COIN_REWARD = 50;
    static constexpr const char* kAdWhere = "lazy_jump_mode";

    std::shared_ptr<AudioAsset> bgMusic;
    Ref<Label> textLevel;
    Ref<Button> buttonReplay, buttonBack;
    Ref<Object> lobbyUI;
    Ref<Button> buttonPlay;
    Ref<Object> tutorial;
    Ref<LazyJumpWinUI> winUI;
    std::shared_ptr<AudioAsset> winSfx;
    Ref<LazyJumpLoseUI> loseUI;
    std::shared_ptr<AudioAsset> loseSfx;

    GameState gameState = GameState::None;

    /// The scene's manager, if it has one.
    static Ref<GameManager> Find();

    void StartGame();
    /// Only the first of these two counts.
    void Win();
    void Lose();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void PlayMusic();
    /// The first outcome of the level counts.
    void End(GameState outcome);
    Routine Ending(GameState outcome);
    /// Shows an interstitial first, and goes on whatever became of it.
    void AfterAd(const char* reason, void (*then)());
};

/// Win and lose, on the scene's manager if there is one.
void WinLevel();
void LoseLevel();

}
