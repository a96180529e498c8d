#pragma once

#include <vector>

#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/level_view.h"
#include "modes/hide_and_seek/mediator.h"
#include "modes/hide_and_seek/timer.h"

namespace bonko::HideAndSeek {

class GameManager;
class LevelPhysics;

/// A free hider that touches a caught unit frees it, earns coins and makes a noise; the same caught unit can be
/// freed again only after `RescueReloadDuration`. Standing on the caught player earns and sounds all the same.
class RescueUnitsManager : public Core::UI::Mediator<LevelView> {
public:
    void Inject(Injection::Injector& injector) override;

protected:
    void Show() override;
    void Hide() override;

private:
    void OnPostTick();

    Core::Timer* _timer = nullptr;
    GameManager* _gameManager = nullptr;
    const Config::GameConfig* _config = nullptr;
    const LevelPhysics* _physics = nullptr;
    /// Scaled time of each unit's last rescue.
    std::vector<float> _lastRescueTime;
};

}
