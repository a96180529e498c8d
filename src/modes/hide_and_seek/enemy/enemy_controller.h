#pragma once

#include "base/math.h"
#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/injection.h"
#include "modes/hide_and_seek/state_manager.h"
#include "modes/hide_and_seek/timer.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko::HideAndSeek {
class UnitBody;
class GameManager;
}

namespace bonko::HideAndSeek::Enemy {

class Node;

class EnemyState : public Core::State {};

/// Drives one unit that the player does not control: a seeker of a hide match or any AI hider.
class EnemyController : public Injection::Injectable {
public:
    EnemyController(UnitBody& unit, Injection::Context& context);
    ~EnemyController() override;
    void Inject(Injection::Injector& injector) override { injector.Fill(_config); }

    void Live(bool isVictim);
    void Kill();
    void Dispose();
    /// A noise somewhere in the level: a seeker keeps the nearest one; hiders do not listen.
    void Hear(Vec3 position);

    UnitBody& View() const { return *_view; }
    Vec2 Position() const;
    /// The hider that the unit sees now, or none.
    UnitBody* GetSeenVictim() const { return _view->SeenVictim(); }
    float Speed() const { return _config->GetValue(Config::GameParam::EnemySpeed); }
    float RotationSpeed() const { return _config->GetValue(Config::GameParam::UnitRotateSpeed); }

    /// World (x, z) of the remembered noise; (0, 0) for none.
    Vec2 LastHearVictim{0, 0};

private:
    const Config::GameConfig* _config = nullptr;
    UnitBody* _view;
    Injection::Context _context;
    Injection::Injector _injector{_context};
    Core::StateManager<EnemyState> _enemyStateManager;
};

/// Catches what a seeker sees, hears noises, and works the unit's behaviour graph node by node.
class EnemyLiveState : public EnemyState {
public:
    void Inject(Injection::Injector& injector) override;
    void Initialize() override;
    void Dispose() override;
    std::string_view Name() const override { return "HideAndSeek.Enemy.States.EnemyLiveState"; }

private:
    void OnNodeEntered(Node* node);
    void OnPostTick();
    void OnUnitSound(Vec3 position);
    void DropCurrentNode();

    Core::Timer* _timer = nullptr;
    EnemyController* _enemyController = nullptr;
    Injection::Injector* _injector = nullptr;
    GameManager* _gameManager = nullptr;
    Node* _currentNode = nullptr;
};

}
