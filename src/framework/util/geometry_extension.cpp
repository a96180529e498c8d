/*
 * Projects points onto lines, and limits or compares rotations held as quaternions.
 */
#include "framework/util/geometry_extension.h"

namespace bonko {
namespace {

/// A half turn has a w of 0, which cannot be divided by; one this near it clamps the same.
constexpr float kSmallestW = 1e-6f;

Quat ClampAround(int axis, Quat q, float minDegrees, float maxDegrees)
{
    // Dividing by w leaves the tangent of a half angle on each axis, which atan can turn back into
    // degrees. A quarter turn about x gives 1, so 90 degrees; clamped to 60 it is stored as tan(30
    // degrees), about 0.577. Keeping the sign of w keeps the direction of the turn.
    Vec3 tangents = Vec3(q.x, q.y, q.z) / std::copysign(std::max(std::abs(q.w), kSmallestW), q.w);
    const float degrees = Clamp(2 * std::atan(tangents[axis]) * kRadToDeg, minDegrees, maxDegrees);
    tangents[axis] = std::tan(0.5f * degrees * kDegToRad);
    return Quat(1, tangents);
}

}

Vec3 Vector3Extension::ProjectPointOnDirection(Vec3 point, Vec3 pointOnDirection, Vec3 direction)
{
    const Vec3 along = Normalized(direction);
    // The direction has to be of unit length, so that the dot product is the distance along the
    // line.
    return pointOnDirection + along * glm::dot(point - pointOnDirection, along);
}

Quat QuaternionExtension::ClampAroundAxisX(Quat q, float minEulerAngel, float maxEulerAngel)
{
    return ClampAround(0, q, minEulerAngel, maxEulerAngel);
}

Quat QuaternionExtension::ClampAroundAxisY(Quat q, float minEulerAngel, float maxEulerAngel)
{
    return ClampAround(1, q, minEulerAngel, maxEulerAngel);
}

Quat QuaternionExtension::ClampAroundAxisZ(Quat q, float minEulerAngel, float maxEulerAngel)
{
    return ClampAround(2, q, minEulerAngel, maxEulerAngel);
}

Quat QuaternionExtension::CalculateOffset(Quat from, Quat to)
{
    // The inverse goes on the left, so that `from` in front cancels it; rotations do not commute.
    return glm::inverse(from) * to;
}

}
