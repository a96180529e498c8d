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

float DoorSwing::Push(Vec3 pusher, Vec3 hinge, Vec3 tip)
{
    const float angle = GetAngle(pusher, hinge);
    const float side = DirectionPointByTheLine(pusher, hinge, tip);
    _speed = std::clamp(DeltaAngle(-angle - side * _angleOffset, _startAngle), -90.0f, 90.0f);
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
