#pragma once

#include <span>
#include <vector>

#include "base/math.h"

namespace bonko {

/// What a distance beyond either end of a path means.
enum class EndOfPath { Loop = 0, Reverse = 1, Stop = 2 };

/// A smooth open curve through a list of points, measured by arc length.
class BezierPath {
public:
    /// A path of no length at the origin.
    BezierPath() = default;
    /// Chooses the handles itself. Fewer than two distinct points log an error and give a path of no length.
    explicit BezierPath(std::span<const Vec3> points);

    /// In world units.
    float length() const { return samples.empty() ? 0.0f : samples.back().distance; }

    /// The point `distance` along the path.
    Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// The unit tangent there, always pointing from the start towards the end.
    Vec3 DirectionAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// Looks along the tangent, without roll.
    Quat RotationAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// How far along the path its nearest point to `point` lies.
    float ClosestDistance(Vec3 point) const;

private:
    struct Sample {
        Vec3 point{0.0f};
        Vec3 direction{0.0f, 0.0f, 1.0f};
        float distance = 0.0f;
    };

    /// A sphere around a run of samples, so that searches can skip it whole.
    struct Stretch {
        Vec3 center;
        float radius;
    };

    void AppendCurve(Vec3 from, Vec3 fromHandle, Vec3 toHandle, Vec3 to);
    void BoundStretches();
    std::span<const Sample> SamplesOf(size_t stretch) const;
    Sample SampleAt(float distance, EndOfPath end) const;

    std::vector<Sample> samples;
    std::vector<Stretch> stretches;
};

}
