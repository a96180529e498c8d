/*
 * Checks each caught unit on odd frames and, once its reload time has passed and a hider is within
 * its radius, has the game manager free it, award the coins and sound a noise at its place.
 */
#include "modes/hide_and_seek/level/rescue_units_manager.h"

#include "engine/core/time.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/level/level_physics.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko::HideAndSeek {

using Config::GameParam;

void RescueUnitsManager::Inject(Injection::Injector& injector)
{
    LevelTickMediator::Inject(injector);
    injector.Fill(_config);
    injector.Fill(_physics);
}

void RescueUnitsManager::OnShow()
{
    // Zero is a time on the scaled clock, so with a reload of 5 no unit can be freed before the
    // clock reaches 5.
    _lastRescueTime.assign(_view->Units.size(), 0);
}

void RescueUnitsManager::OnPostTick()
{
    // Every other frame is often enough.
    if (Time::frameCount() % 2 == 0)
        return;
    const float reload = _config->GetValue(GameParam::RescueReloadDuration);
    const float now = Time::time();
    for (size_t index = 0; index < _view->Units.size(); ++index) {
        UnitBody& unit = *_view->Units[index];
        if (unit.Animation() != AnimationType::Died || now - _lastRescueTime[index] < reload)
            continue;
        const std::optional<UnitBody*> rescuer = _physics->FirstVictimNear(unit.Position(), _physics->RadiusOf(unit));
        if (!rescuer)
            continue;
        // Stamped for the player's unit too, which Rescue leaves caught; without it the coins
        // would be paid again at the next check.
        _lastRescueTime[index] = now;
        _gameManager->Rescue(unit);
        _gameManager->CollectCoin(*rescuer, static_cast<int>(_config->GetValue(GameParam::CoinsByRescue)));
        const Vec2 at = unit.Position();
        _gameManager->FireSound({at.x, 0, at.y});
    }
}

}
