#pragma once

#include "engine/core/component.h"
#include "engine/paths/bezier_path.h"

namespace bonko {

/// A path in a scene. It moves and turns with its object, but does not scale. Everything is in world space.
class SplinePath : public Component {
public:
    /// Lays the path through these points.
    void SetPoints(std::span<const Vec3> points);

    float length() const { return curve.length(); }
    Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// Looks along the path, without roll.
    Quat RotationAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// How far along the path its nearest point to `point` lies.
    float ClosestDistance(Vec3 point) const;

private:
    Vec3 ToLocal(Vec3 point) const;

    BezierPath curve;
};

}
