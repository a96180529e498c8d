#pragma once

#include <vector>

#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/level/level_tick_mediator.h"

namespace bonko::HideAndSeek {

class LevelPhysics;

/// A free hider that touches a caught unit frees it, earns coins and makes a noise; the same caught unit can be
/// freed again only after `RescueReloadDuration`. Standing on the caught player earns and sounds all the same.
class RescueUnitsManager : public LevelTickMediator {
public:
    void Inject(Injection::Injector& injector) override;

private:
    void OnShow() override;
    void OnPostTick() override;

    const Config::GameConfig* _config = nullptr;
    const LevelPhysics* _physics = nullptr;
    /// Scaled time of each unit's last rescue.
    std::vector<float> _lastRescueTime;
};

}
