#pragma once

#include <optional>

#include "engine/physics/simulation/shape.h"

namespace bonko::physics {

/// A shape somewhere in the world.
struct Placed {
    const Shape& shape;
    Pose pose;
};

/// Where a motion first meets something.
struct Touch {
    /// The share of the motion done by then; 0 when the two touch from the start.
    float time = 0;
    Vec3 point{0};
    /// Out of the thing met. Zero when the two start deep inside each other.
    Vec3 normal{0};
};

/// Moves one shape along a line without turning it; with no motion this tests for overlap. Meshes never meet each
/// other. With a `leastDepth`, a touch counts only if the rest of the motion would sink in that far.
std::optional<Touch> Sweep(const Placed& mover, Vec3 motion, const Placed& target, float leastDepth = 0);

/// Follows the line from `start` to `start + motion`. A shape that contains the start is not met.
std::optional<Touch> Trace(Vec3 start, Vec3 motion, const Placed& target);

}
