#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "framework/util/one_listener.h"
#include "modes/hide_and_seek/injection.h"

namespace bonko::HideAndSeek {

class UnitBody;
namespace Enemy {
class EnemyController;
}
namespace Player {
class PlayerController;
}

/// The hub of the mode's events, and the keeper of the AI units that are not caught.
class GameManager : public Injection::Injectable {
public:
    GameManager();
    ~GameManager() override;
    void Inject(Injection::Injector& injector) override;

    /// Makes the player's controller for the unit, over the root context, and sets it live.
    void CreatePlayer(UnitBody& unit, bool isVictim);
    /// Makes an AI controller for the unit, over the root context, and sets it live.
    void CreateEnemy(UnitBody& unit, bool isVictim);
    /// Raises `UNIT_KILLED`, then catches the unit's controller, the player's or an AI one; the unit's agent
    /// stops. Throws for a unit that no live controller drives.
    void Kill(UnitBody& unit);
    /// Frees a caught unit as an AI hider, keeping whether it was shown; the player's own unit stays caught.
    void Rescue(UnitBody& unit);
    void CollectCoin(UnitBody* unit, int value);
    void FireSound(Vec3 position);
    /// Ends every AI controller, in the order made.
    void Dispose();

    Player::PlayerController* Player() const { return _player.get(); }
    int EnemiesCount() const { return static_cast<int>(_enemies.size()); }

    OneListener<UnitBody*> UNIT_KILLED;
    OneListener<UnitBody*> UNIT_RESCUED;
    OneListener<UnitBody*, int> COINS_COLLECTED;
    OneListener<Vec3> UNIT_SOUND;

private:
    Injection::Injector* _injector = nullptr;
    Injection::Context* _context = nullptr;
    std::unique_ptr<Player::PlayerController> _player;
    std::vector<std::unique_ptr<Enemy::EnemyController>> _enemies;
    /// Controllers that have ended: kept to the end of the visit, since one may still be running when it ends.
    std::vector<std::unique_ptr<Enemy::EnemyController>> _caught;
};

}
