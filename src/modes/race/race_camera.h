#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {
class RocketBonko;
}

namespace bonko::inline CameraSystem {

/// Follows the race's rocket at once from behind, sliding over a narrower band than the rocket does.
class RaceCamera : public Component {
public:
    Ref<GameModeSystem::RaceSystem::RocketBonko> target;
    /// Only its height and depth are used.
    Vec3 followOffset{0, 3, -6};
    /// The width that the camera slides over, centred on x = 0.
    float moveHorizontalRange = 4;

    Vec3 CalculateDestPos() const;

private:
    void OnEnable() override { Follow(); }
    void OnPhysicsStep() override { Follow(); }
    void Follow();
};

}
