#pragma once

#include "engine/core/component.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

class RocketBonko;

/// Steers the rocket sideways with a finger dragged across the screen; letting go flies it straight.
class RocketBonkoPlayer : public Component {
public:
    Ref<RocketBonko> rocket;
    /// Units a second of sideways speed for each reference unit a second of drag, in hundreds.
    float sensitive = 2.5f;

private:
    void OnUpdate() override;

    float rightwardSpeedSmooth = 0;
};

}
