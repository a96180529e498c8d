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

/// The hub of the mode's events, and the keeper of the AI units that are not caught.
class GameManager : public Injection::Injectable {
public:
    GameManager();
    ~GameManager() override;
    void Inject(Injection::Injector& injector) override;

    /// Makes an AI controller for the unit, over the root context, and sets it live.
    void CreateEnemy(UnitBody& unit, bool isVictim);
    /// Raises `UNIT_KILLED`, then catches the unit's AI controller; the unit's agent stops.
    void Kill(UnitBody& unit);
    void CollectCoin(UnitBody* unit, int value);
    void FireSound(Vec3 position);
    /// Ends every AI controller, in the order made.
    void Dispose();

    int EnemiesCount() const { return static_cast<int>(_enemies.size()); }

    OneListener<UnitBody*> UNIT_KILLED;
    OneListener<UnitBody*> UNIT_RESCUED;
    OneListener<UnitBody*, int> COINS_COLLECTED;
    OneListener<Vec3> UNIT_SOUND;

private:
    Injection::Injector* _injector = nullptr;
    Injection::Context* _context = nullptr;
    std::vector<std::unique_ptr<Enemy::EnemyController>> _enemies;
    /// Controllers of caught units: their states may still be on the stack when they are caught.
    std::vector<std::unique_ptr<Enemy::EnemyController>> _caught;
};

}
