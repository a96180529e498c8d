/*
 * Shapes polylines and turns flat ones into edges with normals or into triangles. Smoothing and
 * rounding drop repeated points first, because both divide by the distance between neighbours. A
 * closed line comes back from them without its first point repeated, while its edge points do end
 * on the start again. Area and triangles both rest on the same signed turn of three points, which
 * looks only at x and y.
 */
#include "engine/render/curves.h"

#include <numeric>

namespace bonko::Curves {
namespace {

/// Points of a smooth curve that turn it by less than this many degrees, shared among its steps, are dropped.
constexpr float kLeastTurnPerSpan = 24;
/// A line that turns by more degrees than this has a crease there.
constexpr float kCreaseDegrees = 62;
constexpr float kSamePoint = 1e-5f;

/// The centripetal Catmull-Rom curve between b and c, which neither loops nor overshoots at uneven spacing.
Vec3 CurveBetween(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t)
{
    const float before = std::sqrt(glm::distance(a, b));
    const float span = std::sqrt(glm::distance(b, c));
    const float after = std::sqrt(glm::distance(c, d));
    // The slopes at b and c, scaled by the span so that t can run from 0 to 1. Each distance
    // between neighbours is a divisor, so no two of them may coincide.
    const Vec3 leaving = ((b - a) / before - (c - a) / (before + span) + (c - b) / span) * span;
    const Vec3 arriving = ((c - b) / span - (d - b) / (span + after) + (d - c) / after) * span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * b + t * leaving) + t * t * ((1 + 2 * u) * c - u * arriving);
}

// Twice the triangle's signed area: positive when a, b, c run anticlockwise, zero when they lie in
// a line.
float Turn(Vec3 a, Vec3 b, Vec3 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A corner can be cut off if it doesn't bend inwards and no other point lies in its triangle. A
// point on the cut from c to a counts as inside, but one on the two outer sides doesn't, nor does
// one that coincides with a corner.
bool IsEar(std::span<const Vec3> outline, const std::vector<std::uint32_t>& left, std::size_t at)
{
    const Vec3 a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec3 b = outline[left[at]];
    const Vec3 c = outline[left[(at + 1) % left.size()]];
    if (Turn(a, b, c) < 0)
        return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec3 p = outline[index];
        return p != a && p != b && p != c && Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0;
    });
}

}

std::vector<Vec3> Smooth(std::span<const Vec3> given, bool closed, int steps)
{
    std::vector<Vec3> points = WithoutRepeats(given, closed);
    const int count = int(points.size());
    if (count < 3)
        return points;
    // The curve asks for one point beyond either end: on an open line, -1 mirrors the second point
    // through the first, and `count` does the same at the far end.
    const auto at = [&](int i) {
        if (closed)
            return points[(i + count) % count];
        // An open curve runs straight on past its ends.
        return i < 0 ? 2.0f * points[0] - points[1] : i >= count ? 2.0f * points[i - 1] - points[i - 2] : points[i];
    };

    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const auto along = [&](int step) {
            return CurveBetween(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / float(steps));
        };
        curve.push_back(points[i]);
        for (int step = 1; step < steps; ++step) {
            const Vec3 point = along(step);
            // The direction is taken from the last point kept, so a slow bend adds up until a
            // point stays. With 8 steps, a turn of less than 3 degrees is dropped. The given
            // points are kept whatever the turn.
            if (Angle(point - curve.back(), along(step + 1) - point) >= kLeastTurnPerSpan / float(steps))
                curve.push_back(point);
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> RoundCorners(std::span<const Vec3> given, bool closed, float radius, int steps)
{
    const std::vector<Vec3> points = WithoutRepeats(given, closed);
    const std::size_t count = points.size();
    std::vector<Vec3> rounded;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 corner = points[i];
        if (radius <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            rounded.push_back(corner);
            continue;
        }
        const Vec3 back = points[(i + count - 1) % count] - corner;
        const Vec3 ahead = points[(i + 1) % count] - corner;
        // Taking at most half of either side keeps neighbouring arcs from overlapping: with a
        // radius of 3 and a side of 4, each takes 2.
        const float reach = std::min({radius, glm::length(back) / 2, glm::length(ahead) / 2});
        const Vec3 from = corner + glm::normalize(back) * reach;
        const Vec3 to = corner + glm::normalize(ahead) * reach;
        const float turn = Angle(-back, ahead);
        // With 4 steps to a right angle, a turn of 45 degrees gets 2 pieces.
        const int pieces = std::max(1, RoundToInt(float(steps) * turn / 90));
        // With this weight on the corner, the curve is a true arc.
        const float weight = std::cos(turn * kDegToRad / 2);
        for (int piece = 0; piece <= pieces; ++piece) {
            const float t = float(piece) / float(pieces), u = 1 - t;
            const float pull = 2 * u * t * weight;
            rounded.push_back((u * u * from + pull * corner + t * t * to) / (u * u + pull + t * t));
        }
    }
    // Two arcs that each take half of a side meet in its middle, which puts the same point in
    // twice.
    return WithoutRepeats(rounded, closed);
}

std::vector<Vec3> WithoutRepeats(std::span<const Vec3> points, bool closed)
{
    std::vector<Vec3> kept;
    for (const Vec3 point : points) {
        // Measured from the last point kept, not the last one given, so a run of tiny steps still
        // leaves points once it has gone far enough.
        if (kept.empty() || glm::distance(point, kept.back()) > kSamePoint)
            kept.push_back(point);
    }
    if (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= kSamePoint)
        kept.pop_back();
    return kept;
}

std::vector<Vec3> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps)
{
    std::vector<Vec3> arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromDegrees, toDegrees, float(step) / float(steps)) * kDegToRad;
        arc.emplace_back(center + radius * Vec2(std::cos(angle), std::sin(angle)), 0);
    }
    return arc;
}

std::vector<EdgePoint> WithNormals(std::span<const Vec3> points, bool closed)
{
    const int count = int(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    const auto rightOf = [](Vec3 way) { return glm::normalize(Vec2(way.y, -way.x)); };

    std::vector<EdgePoint> edge;
    float length = 0;
    // A closed line takes one more pass, back at its start, so that the start also appears with
    // the full length. A closed square thus gives ten points: five visits to a corner, two points
    // each.
    for (int i = 0; i < count + closed; ++i) {
        const Vec3 arriving = at(i) - at(i - 1);
        const Vec3 leaving = at(i + 1) - at(i);
        length += i > 0 ? glm::length(arriving) : 0;
        if (Angle(arriving, leaving) > kCreaseDegrees) {
            edge.push_back({at(i), rightOf(arriving), length});
            edge.push_back({at(i), rightOf(leaving), length});
        } else {
            // The longer side has more say, which keeps a flat face flat beside a small rounded edge.
            edge.push_back({at(i), rightOf(arriving + leaving), length});
        }
    }
    // The total is known only now, so lengths become shares in a second pass.
    for (EdgePoint& point : edge)
        point.along /= length;
    return edge;
}

float SignedArea(std::span<const Vec3> outline)
{
    float area = 0;
    // A fan of triangles from the first point; parts that it covers wrongly cancel out by their
    // sign. A unit square gives 1 + 1 = 2, and fewer than three points give 0.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        area += Turn(outline[0], outline[i], outline[i + 1]);
    return area;
}

// Cuts off one corner at a time until two points are left, which makes two triangles fewer than
// there are points. After a cut, the search skips the next corner, which spreads the cuts around
// the outline. The indices refer to the outline as given.
std::vector<std::uint32_t> Triangulate(std::span<const Vec3> outline)
{
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::uint32_t> triangles;
    std::size_t at = 0;
    for (std::size_t misses = 0; left.size() > 2; at = (at + 1) % left.size()) {
        // The last three are what is left, even when rounding has put them in a line.
        if (left.size() > 3 && !IsEar(outline, left, at)) {
            // Cutting a corner resets the count, so this is reached only after a whole round
            // without one to cut. A clockwise convex outline of four or more points ends here too.
            if (++misses > left.size())
                throw std::invalid_argument("the outline crosses itself");
            continue;
        }
        triangles.insert(triangles.end(),
                         {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]});
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

}
