#include "modes/hide_and_seek/door_swing.h"

#include <algorithm>
#include <cmath>

#include "modes/hide_and_seek/utils.h"

namespace bonko::HideAndSeek {

using Utilities::MathUtil::GetAngle;
using Utilities::MathUtil::Sign;

float DirectionPointByTheLine(Vec3 position, Vec3 start, Vec3 end)
{
    return Sign((position.x - start.x) * (end.z - start.z) - (position.z - start.z) * (end.x - start.x));
}

namespace {

/// How far round from a unit the door must stand, seen from the hinge, to keep `clearance` from its centre.
float ClearingAngle(Vec3 pusher, Vec3 hinge, float clearance)
{
    const float reach = glm::distance(Vec2(pusher.x, pusher.z), Vec2(hinge.x, hinge.z));
    return reach > clearance ? glm::degrees(std::asin(clearance / reach)) : 90.0f;
}

}

float DoorSwing::Push(Vec3 pusher, Vec3 hinge, Vec3 tip, float clearance)
{
    const float angle = GetAngle(pusher, hinge);
    const float side = DirectionPointByTheLine(pusher, hinge, tip);
    // A fixed lead is too little for a unit near the middle of the doorway: the door would open toward one that walks
    // into it, swing through it as it crossed, and stand in the body of one that stops there.
    const float lead = std::max(_angleOffset, ClearingAngle(pusher, hinge, clearance));
    _speed = std::clamp(DeltaAngle(-angle - side * lead, _startAngle), -90.0f, 90.0f);
    _angle = 0;
    return _startAngle - _speed;
}

float DoorSwing::SwingBack(float step)
{
    _angle += _lerpFactor * step;
    const float yaw = _startAngle - std::cos(_angle) * _speed;
    _speed *= _speedFading;
    return yaw;
}

}
