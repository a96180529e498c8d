#pragma once

#include "base/math.h"

namespace bonko::HideAndSeek {

/// The side of the line from `start` to `end` on which `position` lies, on the ground: −1 or 1.
float DirectionPointByTheLine(Vec3 position, Vec3 start, Vec3 end);

/// A door's swing: pushed open by a unit, then swinging back to rest, damped.
class DoorSwing {
public:
    DoorSwing(float startAngle, float angleOffset, float lerpFactor, float speedFading)
        : _startAngle(startAngle), _angleOffset(angleOffset), _lerpFactor(lerpFactor), _speedFading(speedFading)
    {}

    /// A unit at `pusher` touches the door whose width runs from `hinge` to `tip`; returns the door's new yaw. The
    /// door opens at least `clearance` past the unit's centre: its radius and half the door's thickness.
    float Push(Vec3 pusher, Vec3 hinge, Vec3 tip, float clearance = 0);
    /// One physics step without a push; returns the door's new yaw.
    float SwingBack(float step);

private:
    float _startAngle;
    float _angleOffset;
    float _lerpFactor;
    float _speedFading;
    float _speed = 0;
    float _angle = 0;
};

}
