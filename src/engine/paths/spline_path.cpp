/*
 * Keeps a curve in its object's space and applies the object's current position and rotation at
 * each query, so the path follows the object.
 */
#include "engine/paths/spline_path.h"

#include "engine/core/object.h"

namespace bonko {

void SplinePath::SetPoints(std::span<const Vec3> points)
{
    std::vector<Vec3> local;
    for (const Vec3& point : points)
        local.push_back(ToLocal(point));
    curve = BezierPath{local};
}

Vec3 SplinePath::PointAt(float distance, EndOfPath end) const
{
    return object().position() + object().rotation() * curve.PointAt(distance, end);
}

Quat SplinePath::RotationAt(float distance, EndOfPath end) const
{
    return object().rotation() * curve.RotationAt(distance, end);
}

float SplinePath::ClosestDistance(Vec3 point) const
{
    return curve.ClosestDistance(ToLocal(point));
}

Vec3 SplinePath::ToLocal(Vec3 point) const
{
    // A unit rotation's conjugate is its inverse. Scale is left out, so distances along the curve
    // hold in the world too.
    return glm::conjugate(object().rotation()) * (point - object().position());
}

}
