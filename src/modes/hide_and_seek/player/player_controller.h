#pragma once

#include "engine/core/ref.h"
#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/injection.h"
#include "modes/hide_and_seek/state_manager.h"
#include "modes/hide_and_seek/timer.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko::HideAndSeek {
class UnitBody;
class GameManager;
class GameView;
class Joystick;
}

namespace bonko::HideAndSeek::Player {

class PlayerState : public Core::State {};

/// Drives the player's unit from the stick.
class PlayerController : public Injection::Injectable {
public:
    PlayerController(Injection::Context& context, UnitBody& unit);
    ~PlayerController() override;
    void Inject(Injection::Injector& injector) override { injector.Fill(_config); }

    void Live(bool isVictim);
    void Kill();
    /// Stops the controls; harmless to repeat.
    void Dispose();

    UnitBody& View() const { return *_view; }
    bool IsDied() const;
    /// The hider that the player's unit sees now, or none.
    UnitBody* RaycastVictim() const { return _view->SeenVictim(); }

private:
    const Config::GameConfig* _config = nullptr;
    UnitBody* _view;
    Injection::Context _context;
    Injection::Injector _injector{_context};
    Core::StateManager<PlayerState> _playerStateManager;
};

/// Each tick: a seeking player catches what it sees; then the unit follows the stick.
class PlayerLiveState : public PlayerState {
public:
    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override;
    std::string_view Name() const override { return "HideAndSeek.Player.PlayerLiveState"; }

private:
    void OnTick();

    Core::Timer* _timer = nullptr;
    GameView* _view = nullptr;
    /// The match HUD's, taken when the state begins.
    Ref<Joystick> _joystick;
    PlayerController* _playerController = nullptr;
    const Config::GameConfig* _config = nullptr;
    GameManager* _gameManager = nullptr;
};

}
