#pragma once

#include <memory>

#include "engine/core/component.h"
#include "ui/audio/audio_asset.h"
#include "ui/widgets/progressor.h"

namespace bonko {
class Label;
}

namespace bonko::Quillhop {

/// The race's state as the canvas sees it; the end of the race goes to the game-over panel instead.
enum class GameState { None, LevelStarted, LevelFailed, LevelCompleted };

}

namespace bonko::TubeRace {

using Quillhop::GameState;

class HandTutorialControl;

class GameOverPanelControl;

class GameplayPanelControl;

/// The race canvas: the music, and the start panel's answer to the first touch.
class GameCanvasControl : public Component {
public:
    GameState gameState = GameState::None;
    Ref<GameplayPanelControl> gameplayPanelControl;
    Ref<GameOverPanelControl> gameOverPanelControl;
    std::shared_ptr<AudioAsset> bgMusic;
    Ref<AudioSourceController> ascBgMusic;

    static Ref<GameCanvasControl> Instance();

    void OnTouched();
    /// The touch area's release, which changes nothing.
    void OnTouchedWithdraw() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
};

/// The start panel: the level, the progress bar, the blinking tap line and the hand that shows the drag.
class GameplayPanelControl : public Component {
public:
    bool useLevelNumber = true;
    bool useProgressBar = true;
    bool useTapControlTutorial = true;
    bool useHandSliderTutorial = true;
    Ref<Label> levelNumberText;
    /// The label's backdrop, shown and hidden with it.
    Ref<Object> levelBadge;
    Ref<Object> progressBar;
    /// Empty while the panel waits for the first touch; the race's HUD fills it.
    Ref<Progressor> progressFillBar;
    Ref<Label> tapToPlayText;
    /// Off in the scene; the panel switches it on when it shows the hand instead of the tap line.
    Ref<HandTutorialControl> handTutorialControl;

    void GameStarted();
    void HidePanel();
    /// The race's HUD fills the bar, not the panel.
    void ProgressFillBarControl() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void HideLevel();
};

}
