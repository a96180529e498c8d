#pragma once

#include <optional>

#include "base/math.h"

namespace bonko::HideAndSeek {

class UnitBody;

/// The level's physics queries that the managers need, so that their rules can be tried without a world.
class LevelPhysics {
public:
    virtual ~LevelPhysics() = default;
    /// The first collider on the "Victim" layer within `radius` of a ground point: none when there is no such
    /// collider, otherwise its unit, which may be null for a collider without one.
    virtual std::optional<UnitBody*> FirstVictimNear(Vec2 at, float radius) const = 0;
    /// The unit's own catch radius (its capsule's).
    virtual float RadiusOf(const UnitBody& unit) const = 0;
};

}
