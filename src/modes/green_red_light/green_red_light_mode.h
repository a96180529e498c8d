#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "modes/common/level_ending.h"
#include "ui/window/window.h"

namespace bonko {
class Button;
class Label;
inline namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}
}

namespace bonko::SquidGame {

class PlayerController;
class enemCtr;
class camfollow;

enum class BattleState { None = 0, Win = 1, Lose = 2 };

/// Runs a level of green light, red light: places the field, runs the lobby, the countdown and the ending, pays the
/// rewards and keeps the level.
class GreenRedLightMode : public Component {
public:
    /// The coins of a win, and again of its doubling.
    static constexpr int coinWinReward = 150;
    static constexpr std::string_view kAdPlace = "green_red_light";
    /// So it is spelt in the records of ads.
    static constexpr std::string_view kRewardedAdPlace = "greed_red_light";

    /// None outside the mode's scene.
    static Ref<GreenRedLightMode> Instance();

    /// The lights, which the watcher switches.
    Ref<Object> red, green;
    Ref<Object> wineffet;
    Prefab<> bloodeefect;
    Ref<Label> textTimer, textTimerInEnvironment, textCurrentLevel;
    /// Seconds left; the level's own once it is set up.
    float time = 65;
    bool isPlaying = false;
    Ref<PlayerController> mainPlayer;
    Ref<enemCtr> enemy;
    std::vector<Ref<Object>> listOtherPlayer;
    Ref<Object> winLine;
    /// Set behind the runner with the field, so that a level reloaded without a transition does not open with the
    /// camera still at the finish.
    Ref<camfollow> cameraFollow;
    Ref<MoneyDisplayer> coinDisplayer;
    Ref<Object> lobbyUI, playingUI, movementTutorial;
    Ref<Window> winUI, loseUI;
    Ref<Button> buttonStartPlay, buttonNext, buttonHome_Win, buttonX2WinReward, buttonReplay, buttonHome_Lose;
    Ref<Label> textWinReward;
    /// The lose screen's title, which as built speaks to a runner caught moving.
    Ref<Label> loseTitle;
    /// The lose screen's title for a runner whose time ran out.
    std::string timeUpTitle;

    BattleState battleState() const { return state; }

    void SetupPlayerPos();
    void StartPlayLevel();
    void ReloadLevel();
    void BackToHome();
    /// The first of these two decides the level.
    void Win();
    void Lose();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ButtonStartPlay_OnClick() { StartPlayLevel(); }
    void ButtonX2WinReward_OnClick();
    void ButtonNext_OnClick() { ReloadLevel(); }
    void ButtonReplay_OnClick() { ReloadLevel(); }
    void ButtonHome_OnClick() { BackToHome(); }

    Routine WinSequence();
    Routine LoseSequence();
    void ShowDoubledReward();
    WinRewardScreen WinScreen() const;
    /// Stops the watcher's cycle and its songs.
    void StopWatcher();

    BattleState state = BattleState::None;
};

}
