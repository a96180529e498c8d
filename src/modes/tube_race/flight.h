#pragma once

#include "base/math.h"
#include "modes/tube_race/motion.h"

// The player's vehicle off the track: the short rise after an ejection, then the glide and fall until the track is
// found below it again.
namespace bonko::TubeRace {

/// The rise, stepped once a frame; it takes about 0.4 s.
class Rise {
public:
    /// Starts where the root and the body stand at the ejection.
    Rise(const Motion& motion, Vec3 rootPosition, Vec3 carPosition);

    /// Moves the root toward the top of the rise; true once the rise is over. `forward` is the root's.
    bool Step(Vec3& rootPosition, Vec3 forward, float dt);
    /// How far the body and the camera target have eased back to the root this frame.
    float progress() const { return t; }

private:
    float t = 0;
    float startY;
    float riseSpeed;
    float height;
    Vec3 carPosition;
};

/// The late step's glide while the rise runs.
Vec3 GlideDuringRise(const Motion& motion, Vec3 rootPosition, Vec3 forward, float dt);

/// One frame of the fall; the rate grows to its limit. Gives the root's new position.
Vec3 Fall(Motion& motion, Vec3 rootPosition, Vec3 forward, Vec3 up, float dt);

/// The landing probe's reach: straight down, and failing that straight up.
inline constexpr float kProbeDown = 1;
inline constexpr float kProbeUp = 1.5f;

}
