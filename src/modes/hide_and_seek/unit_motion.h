#pragma once

#include "base/math.h"

namespace bonko::HideAndSeek {

/// One frame of the player's unit under the stick: it turns toward the stick's direction (up is world +z, right
/// is +x, whatever the camera does) and moves only along its own facing, slowed by the turn still to make; at 90°
/// or more off it turns on the spot.
struct PlayerStep {
    float yaw;
    /// Ground movement of the frame (x, z).
    Vec2 move;
};
PlayerStep StepPlayer(float yaw, Vec2 stick, float angleLerpFactor, float speed, float deltaTime);

/// A turn by a fixed angle at a fixed speed, for either sign; a turn of 0 is done at once.
class Turn {
public:
    Turn(float startYaw, float angle, float degreesPerSecond);
    float YawAt(float elapsed) const;
    bool IsDone(float elapsed) const { return elapsed >= duration; }

private:
    float startYaw;
    float angle;
    float duration;
};

/// The yaw that looks from `position` toward `target` (ground x, z).
float YawToward(Vec2 position, Vec2 target);

}
