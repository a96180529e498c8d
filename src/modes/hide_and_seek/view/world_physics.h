#pragma once

#include "modes/hide_and_seek/level/level_physics.h"

namespace bonko::HideAndSeek {

/// The level's physics queries over the engine's colliders.
class WorldPhysics : public LevelPhysics {
public:
    std::optional<UnitBody*> FirstVictimNear(Vec2 at, float radius) const override;
    float RadiusOf(const UnitBody& unit) const override;
};

}
