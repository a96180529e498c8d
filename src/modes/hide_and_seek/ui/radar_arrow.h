#pragma once

#include <optional>

#include "base/math.h"

namespace bonko::HideAndSeek::UI {

struct ArrowPlacement {
    Vec2 position;
    /// Degrees about the screen's z axis; 0 points up.
    float rotation;
};

/// Where the off-screen arrow toward a seeker at screen point `target` stands: none while the seeker is on
/// screen (within half the arrow's size of the edges); otherwise on the border, toward the seeker.
std::optional<ArrowPlacement> PlaceRadarArrow(Vec2 target, Vec2 screen, Vec2 arrowSize);

}
