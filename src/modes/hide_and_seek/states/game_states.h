#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/mediator.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/state_manager.h"
#include "modes/hide_and_seek/timer.h"

namespace bonko {
class Scene;
}

namespace bonko::HideAndSeek {

class GameManager;
class GameView;
class LevelRoot;
struct LevelView;

namespace States {

/// The level scene's root while it is loaded: a weak handle, since the level can be unloaded under the mode.
struct LoadedLevel {
    Ref<LevelRoot> root;
};

/// A state of the mode, from loading to the end of a match.
class GameState : public Core::State {};
using GameStateManager = Core::StateManager<GameState>;

/// Reads the tuning table and goes on to loading.
class GameInitializeState : public GameState {
public:
    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override {}
    std::string_view Name() const override { return "HideAndSeek.States.GameInitializeState"; }

private:
    GameStateManager* _gameStateManager = nullptr;
    Injection::Context* _context = nullptr;
    Config::GameConfig config;
};

/// Loads the level scene of the saved level on top of the mode scene and places the units at its spawn points.
class GameLoadState : public GameState {
public:
    /// The level scene loaded last since the start; −1 before the first.
    static int& lastLevelLoaded();

    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override;
    std::string_view Name() const override { return "HideAndSeek.States.GameLoadState"; }

private:
    void OnSceneLoaded(Scene& scene);
    void PlaceUnits(LevelRoot& level);

    GameView* _gameView = nullptr;
    const Config::GameConfig* _config = nullptr;
    Injection::Context* _context = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    LoadedLevel* _loadedLevel = nullptr;
    std::optional<GameModel> model;
    std::optional<ListenerId> loaded;
};

/// Hide or seek.
class GameMenuState : public GameState {
public:
    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override;
    std::string_view Name() const override { return "HideAndSeek.States.GameMenuState"; }

private:
    void OnBtnHideClicked();
    void OnBtnSeekClicked();

    GameView* _gameView = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    const Config::GameConfig* _gameConfig = nullptr;
};

/// One match: the HUD, the level's watchers and, once it ends, the end screen, all of which run on under it.
class BaseGamePlayState : public GameState {
public:
    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override;

protected:
    template <class M, class V>
    void AddMediator(std::unique_ptr<M> mediator, V& view)
    {
        _injector->Inject(mediator.get());
        mediator->Mediate(view);
        _mediators.push_back(std::move(mediator));
    }
    /// Hides the HUD and puts up the end screen; the hider is the player's own unit in a hide match.
    void EndMatch(bool isWin, bool isHider);
    virtual void OnOneSecondTick() = 0;

    GameManager* _gameManager = nullptr;
    LevelView* _levelView = nullptr;
    LevelRoot* _level = nullptr;
    GameView* _gameView = nullptr;
    Core::Timer* _timer = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    GameModel* _gameModel = nullptr;
    Injection::Injector* _injector = nullptr;
    const Config::GameConfig* _config = nullptr;
    std::vector<std::unique_ptr<Core::UI::BaseMediator>> _mediators;
    float _startTime = 0;
};

/// The player hides from two AI seekers until the time is up.
class GamePlayHideState : public BaseGamePlayState {
public:
    static constexpr int kCountEnemies = 2;

    void Initialize() override;
    std::string_view Name() const override { return "HideAndSeek.States.GamePlayHideState"; }

private:
    void OnOneSecondTick() override;
};

/// The player seeks every AI hider before the time is up.
class GamePlaySeekState : public BaseGamePlayState {
public:
    void Initialize() override;
    std::string_view Name() const override { return "HideAndSeek.States.GamePlaySeekState"; }

private:
    void OnOneSecondTick() override;
};

/// Unloads the level scene and loads one again. Nothing in the game enters it.
class GameUnloadState : public GameState {
public:
    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override;
    std::string_view Name() const override { return "HideAndSeek.States.GameUnloadState"; }

private:
    GameView* _gameView = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    std::optional<RoutineHandle> unloading;
};

}
}
