#pragma once

#include <optional>

#include "base/math.h"

namespace bonko::physics {

/// What a `Rigidbody` and the simulation hand to each other between steps.
struct Motion {
    /// What the game has asked for since the last step.
    struct Requests {
        Vec3 velocityChange{0};
        /// The part of it that was applied at points, and the sum of each point crossed with its change.
        Vec3 offCenterChange{0};
        Vec3 momentAboutOrigin{0};
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        bool wake = false;
        bool teleported = false;
    };

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Requests requests;
    bool asleep = false;
};

}
