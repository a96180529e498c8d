#pragma once

#include "engine/core/component.h"
#include "modes/tube_race/driver.h"

namespace bonko::TubeRace {

class AIPathFollower;
class PathFollower;

/// An opponent's driver, in the update pass, before its follower's step.
class AI : public Component {
public:
    Driver driver;
    /// The player's vehicle it keeps near.
    Ref<PathFollower> player;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<AIPathFollower> _movements;
};

}
