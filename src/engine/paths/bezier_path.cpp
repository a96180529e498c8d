/*
 * Joins points by cubic curves, cuts these into short straight segments and answers queries from
 * the samples alone. The constructor filters the points, appends one curve for each neighbouring
 * pair, then puts bounding spheres around runs of samples. Points and directions come from a
 * binary search by distance, which relies on sample distances that strictly grow. The closest
 * point comes from a scan of the segments whose spheres could hold it.
 */
#include "engine/paths/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"

namespace bonko {
namespace {

/// A handle's length as a share of the distance to the neighbour it points at. A third keeps arcs round.
constexpr float kHandleShare = 1.0f / 3.0f;
// Samples are counted by the straight distance between two points: 10 units give 40, while 2 units
// would give 8 and are raised to 16.
constexpr float kSampleSpacing = 0.25f;
constexpr float kFewestSamplesPerCurve = 16;
constexpr float kMostSamplesPerCurve = 1024;
constexpr size_t kSegmentsPerStretch = 64;
/// Neighbours closer than this are one point.
constexpr float kSamePoint = 1e-3f;

// Adding the coordinates lets one test catch a NaN or infinity in any of them. Each point is
// compared with the last one kept, so a path may return to an earlier point, and tiny steps still
// count once they add up.
std::vector<Vec3> DistinctPoints(std::span<const Vec3> points)
{
    std::vector<Vec3> distinct;
    for (const Vec3& point : points) {
        const bool finite = std::isfinite(point.x + point.y + point.z);
        if (finite && (distinct.empty() || glm::distance(distinct.back(), point) > kSamePoint))
            distinct.push_back(point);
    }
    return distinct;
}

/// Halves the corner at each inner point; an end simply faces its neighbour.
Vec3 TangentAt(std::span<const Vec3> points, size_t index)
{
    const Vec3 arriving = index > 0 ? Normalized(points[index] - points[index - 1]) : Vec3{0.0f};
    const Vec3 leaving = index + 1 < points.size() ? Normalized(points[index + 1] - points[index]) : Vec3{0.0f};
    // Both sides are unit vectors, so a far neighbour weighs no more than a near one.
    return Normalized(arriving + leaving);
}

// Needs a `length` above 0. On a path of 10, a distance of 13 gives 3 for `Loop`, 7 for `Reverse`
// and 10 for `Stop`; -3 gives 7, 3 and 0. `Reverse` loops over the way there and back, then folds
// the second half.
float Wrap(float distance, float length, EndOfPath end)
{
    if (end == EndOfPath::Stop)
        return std::clamp(distance, 0.0f, length);
    if (end == EndOfPath::Loop)
        return distance - std::floor(distance / length) * length;
    return length - std::abs(Wrap(distance, 2.0f * length, EndOfPath::Loop) - length);
}

}

BezierPath::BezierPath(std::span<const Vec3> points)
{
    const std::vector<Vec3> anchors = DistinctPoints(points);
    // A lone point is kept as a sample, so queries on such a path return it.
    if (!anchors.empty())
        samples.push_back({.point = anchors.front()});
    if (anchors.size() < 2) {
        Log::Error("A path needs two distinct points, but has {}", anchors.size());
        return;
    }

    // `AppendCurve` adds no sample for its start, and falls back on the direction of the sample
    // before.
    samples.front().direction = TangentAt(anchors, 0);
    for (size_t i = 0; i + 1 < anchors.size(); ++i) {
        const Vec3 from = anchors[i];
        const Vec3 to = anchors[i + 1];
        const float reach = glm::distance(from, to) * kHandleShare;
        // Both curves that meet at an inner point use the same tangent there, so the path has no
        // kink.
        AppendCurve(from, from + TangentAt(anchors, i) * reach, to - TangentAt(anchors, i + 1) * reach, to);
    }
    BoundStretches();
}

Vec3 BezierPath::PointAt(float distance, EndOfPath end) const
{
    return SampleAt(distance, end).point;
}

Vec3 BezierPath::DirectionAt(float distance, EndOfPath end) const
{
    return SampleAt(distance, end).direction;
}

Quat BezierPath::RotationAt(float distance, EndOfPath end) const
{
    return LookRotation(DirectionAt(distance, end));
}

float BezierPath::ClosestDistance(Vec3 point) const
{
    // Centres lie on the path, so the nearest one bounds the answer and rules most stretches out.
    float nearestCenter = std::numeric_limits<float>::max();
    for (const Stretch& stretch : stretches)
        nearestCenter = std::min(nearestCenter, glm::distance(point, stretch.center));

    float smallestGap = std::numeric_limits<float>::max();
    float closest = 0.0f;
    for (size_t s = 0; s < stretches.size(); ++s) {
        // With the nearest centre 5 away, a stretch centred 12 away with radius 4 comes no closer
        // than 8 and is skipped.
        if (glm::distance(point, stretches[s].center) > nearestCenter + stretches[s].radius)
            continue;
        const std::span<const Sample> run = SamplesOf(s);
        for (size_t i = 0; i + 1 < run.size(); ++i) {
            const Vec3 segment = run[i + 1].point - run[i].point;
            // The divisor is not 0, as samples that add no distance are never stored. Clamping
            // keeps the foot of the perpendicular within the segment.
            const float share = Clamp01(glm::dot(point - run[i].point, segment) / glm::dot(segment, segment));
            const float gap = glm::distance(point, run[i].point + segment * share);
            if (gap < smallestGap) {
                smallestGap = gap;
                closest = std::lerp(run[i].distance, run[i + 1].distance, share);
            }
        }
    }
    return closest;
}

void BezierPath::AppendCurve(Vec3 from, Vec3 fromHandle, Vec3 toHandle, Vec3 to)
{
    const int count = static_cast<int>(
        std::clamp(glm::distance(from, to) / kSampleSpacing, kFewestSamplesPerCurve, kMostSamplesPerCurve));
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // Repeated mixing evaluates the cubic: `before` and `after` lie on its tangent at `t`, so
        // they give the direction as well as the point.
        const Vec3 middle = glm::mix(fromHandle, toHandle, t);
        const Vec3 before = glm::mix(glm::mix(from, fromHandle, t), middle, t);
        const Vec3 after = glm::mix(middle, glm::mix(toHandle, to, t), t);
        const Vec3 point = glm::mix(before, after, t);

        const Sample last = samples.back();
        const float distance = last.distance + glm::distance(last.point, point);
        // Where the path doubles back on itself it has no tangent of its own.
        const Vec3 direction = before == after ? last.direction : glm::normalize(after - before);
        // `SampleAt` divides by the difference between neighbouring distances, so it must not be
        // 0.
        if (distance > last.distance)
            samples.push_back({point, direction, distance});
    }
}

void BezierPath::BoundStretches()
{
    // Each stretch has at least one segment: 129 samples make two stretches, and a 130th starts a
    // third.
    for (size_t s = 0; s * kSegmentsPerStretch + 1 < samples.size(); ++s) {
        const std::span<const Sample> run = SamplesOf(s);
        // The centre must be a sample, because `ClosestDistance` counts on it lying on the path.
        Stretch stretch{run[run.size() / 2].point, 0.0f};
        for (const Sample& sample : run)
            stretch.radius = std::max(stretch.radius, glm::distance(stretch.center, sample.point));
        stretches.push_back(stretch);
    }
}

std::span<const BezierPath::Sample> BezierPath::SamplesOf(size_t stretch) const
{
    const size_t first = stretch * kSegmentsPerStretch;
    // One sample more than segments, shared with the next stretch, so that the segment between
    // them is not lost.
    return std::span{samples}.subspan(first, std::min(kSegmentsPerStretch + 1, samples.size() - first));
}

BezierPath::Sample BezierPath::SampleAt(float distance, EndOfPath end) const
{
    if (samples.size() < 2)
        return samples.empty() ? Sample{} : samples.front();

    distance = Wrap(distance, length(), end);
    // Leaving out both end samples keeps `next` and the one before it valid, even at distance 0 or
    // the full length.
    const auto next = std::ranges::upper_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const Sample& last = *std::prev(next);
    const float share = (distance - last.distance) / (next->distance - last.distance);
    const Vec3 direction = Normalized(glm::mix(last.direction, next->direction, share));
    // Opposite directions can cancel out halfway, and then the earlier one stands.
    return {glm::mix(last.point, next->point, share), direction == Vec3{0.0f} ? last.direction : direction, distance};
}

}
