/*
 * Builds round shapes as stacks of circles that Stitch joins into one surface. Sphere, Capsule and
 * Cylinder only draw a profile and leave the rest to Lathe, which spins it around the y axis.
 * Torus is a closed Tube, and Tube places rings along its path before it adds their vertices. Disc
 * and SoftPatch lay their rings flat. Each circle repeats its first point at its end, which gives
 * the texture a seam and makes rows of `segments` + 1 vertices.
 */
#include "engine/render/curves.h"
#include "engine/render/shapes.h"
#include "engine/render/triangle_batch.h"

namespace bonko::Shapes {
namespace {

/// A point on the unit circle; exactly the same one after a full turn, so that seams close.
Vec2 Around(int step, int steps)
{
    const float angle = 2 * kPi * float(step % steps) / float(steps);
    return {std::cos(angle), std::sin(angle)};
}

// A quarter of a circle in whole steps, rounded: 16 segments give 4, and even 3 segments still
// give 2.
int QuarterOf(int segments)
{
    return std::max(2, (segments + 2) / 4);
}

/// How thick a bowl is on average; 0 for a solid, whose profile never turns back down.
float WallThickness(std::span<const Vec3> profile)
{
    // A drop of up to 1e-4 between neighbours counts as level, so that small rounding errors don't
    // make a solid into a bowl.
    if (std::ranges::is_sorted(profile, [](Vec3 a, Vec3 b) { return a.y < b.y - 1e-4f; }))
        return 0;
    float length = 0;
    for (std::size_t i = 1; i < profile.size(); ++i)
        length += glm::distance(profile[i - 1], profile[i]);
    return std::abs(Curves::SignedArea(profile)) / length;
}

/// One circle of a tube.
struct Ring {
    Vec3 center{0};
    Vec3 tangent{0};
    // At right angles to the tangent; the circle's first vertex lies this way.
    Vec3 side{0};
    float radius = 0;
    /// From 0 at the path's start to 1 at its end.
    float along = 0;
};

// Needs at least one radius, which Tube checks. With radii 1, 3 and 2, an `along` of 0.75 falls at
// place 1.5, halfway from 3 to 2, and gives 2.5. A single radius holds for the whole path.
float RadiusAt(std::span<const float> radii, float along)
{
    const float place = along * float(radii.size() - 1);
    const auto below = std::min(std::size_t(place), radii.size() - 1);
    return Lerp(radii[below], radii[std::min(below + 1, radii.size() - 1)], place - float(below));
}

/// Carries one side vector along the path, so that the tube never twists.
std::vector<Ring> RingsAlong(const std::vector<Vec3>& path, std::span<const float> radii, bool closed)
{
    const int count = int(path.size());
    const auto at = [&](int i) { return path[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Ring> rings;
    // A closed path gets one more ring, on its first point again, so that the last stretch is
    // built too.
    for (int i = 0; i < count + closed; ++i) {
        Ring ring{.center = at(i),
                  .tangent = Normalized(Normalized(at(i) - at(i - 1)) + Normalized(at(i + 1) - at(i)))};
        if (ring.tangent == Vec3(0))
            throw std::invalid_argument("the path doubles back on itself");
        if (rings.empty()) {
            ring.side = LookRotation(ring.tangent) * kRight;
        } else {
            const Ring& last = rings.back();
            // Turns the side just as far as the path itself bends from the last ring to this one,
            // and no further around the tangent.
            ring.side = Normalized(FromToRotation(last.tangent, ring.tangent) * last.side);
            ring.along = last.along + glm::distance(last.center, ring.center);
        }
        rings.push_back(ring);
    }

    const float length = rings.back().along;
    // Carried once around a closed path, the side can come back turned against the one it began
    // with. The difference is spread by distance: if it is 40 degrees, the ring halfway turns by
    // 20 and the last one by 40, where it meets the first.
    const float twist = closed ? SignedAngle(rings.back().side, rings.front().side, rings.front().tangent) : 0;
    for (Ring& ring : rings) {
        ring.along /= length;
        ring.radius = RadiusAt(radii, ring.along);
        ring.side = AngleAxis(twist * ring.along, ring.tangent) * ring.side;
    }
    return rings;
}

/// `latitude` slides the circle over a round end: -90 and 90 degrees are the poles.
void AddRing(Geometry& tube, const Ring& ring, float latitude, int segments)
{
    const float lift = std::sin(latitude * kDegToRad);
    // At the poles the cosine would come out as a tiny number instead of 0 and leave a hole, so
    // the circle is made an exact point.
    const float spread = std::abs(latitude) >= 90 ? 0 : std::cos(latitude * kDegToRad);
    const Vec3 across = glm::cross(ring.side, ring.tangent);
    // The last step lies on the first but has u 1 instead of 0. Without it the whole texture would
    // be squeezed backwards into the last segment.
    for (int step = 0; step <= segments; ++step) {
        const Vec2 turn = Around(step, segments) * spread;
        const Vec3 normal = ring.side * turn.x + across * turn.y + ring.tangent * lift;
        tube.vertices.push_back({.position = ring.center + normal * ring.radius,
                                 .normal = normal,
                                 .uv = {float(step) / float(segments), ring.along},
                                 .thickness = 2 * ring.radius});
    }
}

}

Geometry Lathe(std::span<const Vec3> profile, int segments)
{
    std::vector<Vec3> points = Curves::WithoutRepeats(profile, false);
    if (points.size() < 2)
        throw std::invalid_argument("a profile needs two different points");
    // A profile that ends where it began is a loop. The repeated point goes, because WithNormals
    // closes the loop itself.
    const bool ring = glm::distance(points.front(), points.back()) < 1e-5f;
    if (ring)
        points.pop_back();

    constexpr float kOnAxis = 1e-5f;
    const float wall = WallThickness(points);
    Geometry lathe;
    const std::vector<Curves::EdgePoint> edge = Curves::WithNormals(points, ring);
    for (const Curves::EdgePoint& point : edge) {
        // Puts points that are almost on the axis, or beyond it, exactly on it, so that the whole
        // circle falls on one point and the pole test can compare with 0.
        const float radius = point.position.x < kOnAxis ? 0 : point.position.x;
        // A blunt end is smooth across the axis; a sharp one is the tip of a cone.
        const bool pole = radius == 0 && std::abs(point.normal.y) > 0.85f;
        const Vec2 normal = pole ? Vec2(0, Sign(point.normal.y)) : point.normal;
        for (int step = 0; step <= segments; ++step) {
            // The seam is at the back, so the middle of a texture faces +z.
            const Vec2 turn = Around(step, segments);
            const Vec3 outwards(turn.y, 0, -turn.x);
            lathe.vertices.push_back({.position = outwards * radius + kUp * point.position.y,
                                      .normal = outwards * normal.x + kUp * normal.y,
                                      .uv = {float(step) / float(segments), 1 - point.along},
                                      .thickness = wall});
        }
    }
    lathe.Stitch(0, int(edge.size()), segments + 1);
    return lathe;
}

Geometry Sphere(float radius, int segments, float fromDegrees, float toDegrees)
{
    // The share of a full circle that the arc covers: with 16 segments, a whole sphere takes 8
    // steps from pole to pole and a half one takes 4.
    const int steps = std::max(2, CeilToInt(float(segments) * (toDegrees - fromDegrees) / 360));
    std::vector<Vec3> profile = Curves::Arc({0, 0}, radius, fromDegrees - 90, toDegrees - 90, steps);
    // The two added points lie on the axis, level with the arc's ends. On a cut sphere they close
    // the opening with a flat disc; at a full pole they add nothing.
    profile.insert(profile.begin(), {0, profile.front().y, 0});
    profile.emplace_back(0, profile.back().y, 0);
    return Lathe(profile, segments);
}

Geometry Capsule(float radius, float height, int segments)
{
    // The height at which the round ends begin. A radius of 0.5 and a height of 2 give 0.5, so the
    // arcs reach from -1 to 1. A height below twice the radius gives a sphere, which is then
    // taller than asked for.
    const float shoulder = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec3> profile = Curves::Arc({0, -shoulder}, radius, -90, 0, QuarterOf(segments));
    std::ranges::copy(Curves::Arc({0, shoulder}, radius, 0, 90, QuarterOf(segments)), std::back_inserter(profile));
    return Lathe(profile, segments);
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float round, int segments)
{
    const float top = height / 2;
    // A blunt tip has normals that point sideways, which the outline needs.
    topRadius = std::max(topRadius, round / 2);
    // Begins and ends on the axis, so that the lathe closes the bottom and the top as well as the
    // side.
    const Vec3 corners[] = {{0, -top, 0}, {bottomRadius, -top, 0}, {topRadius, top, 0}, {0, top, 0}};
    // Wide roundings get more steps: with a bottom radius of 1, a `round` of 0.1 takes 1, 0.2
    // takes 2 and 0.4 takes 3.
    const int steps = round > bottomRadius * 0.3f ? 3 : round > bottomRadius * 0.12f ? 2 : 1;
    return Lathe(Curves::RoundCorners(corners, false, round, steps), segments);
}

Geometry Torus(float radius, float thickness, int segments, int ringSegments)
{
    std::vector<Vec3> path;
    // Leaves out the full turn, since the tube is told that the path is closed.
    for (int step = 0; step < segments; ++step)
        path.emplace_back(Around(step, segments).x * radius, 0, Around(step, segments).y * radius);
    return Tube(path, std::span(&thickness, 1), true, ringSegments);
}

Geometry Tube(std::span<const Vec3> path, std::span<const float> radii, bool closed, int segments)
{
    const std::vector<Vec3> points = Curves::WithoutRepeats(path, closed);
    if (points.size() < (closed ? 3u : 2u) || radii.empty())
        throw std::invalid_argument("a tube needs a radius and two different points, or three if it is closed");

    const std::vector<Ring> rings = RingsAlong(points, radii, closed);
    const int capSteps = closed ? 0 : QuarterOf(segments);
    Geometry tube;
    // Runs from the pole towards the first ring and stops short of latitude 0, which is that ring
    // itself. With 4 steps the latitudes are -90, -67.5, -45 and -22.5. A closed tube has 0 steps
    // and skips both caps.
    for (int step = capSteps; step > 0; --step)
        AddRing(tube, rings.front(), -90 * float(step) / float(capSteps), segments);
    for (const Ring& ring : rings)
        AddRing(tube, ring, 0, segments);
    for (int step = 1; step <= capSteps; ++step)
        AddRing(tube, rings.back(), 90 * float(step) / float(capSteps), segments);
    tube.Stitch(0, int(rings.size()) + 2 * capSteps, segments + 1);
    return tube;
}

Geometry Disc(Vec2 radii, int segments)
{
    Geometry disc;
    // The rim is one row and the centre, repeated for every step, is the other, so that Stitch can
    // join them like any grid.
    for (const float reach : {1.0f, 0.0f}) {
        for (int step = 0; step <= segments; ++step) {
            const Vec2 turn = Around(step, segments) * reach;
            disc.vertices.push_back({.position = {turn.x * radii.x, 0, turn.y * radii.y},
                                     .normal = kUp,
                                     .uv = {0.5f + turn.x / 2, 0.5f - turn.y / 2}});
        }
    }
    disc.Stitch(0, 2, segments + 1);
    return disc;
}

Geometry SoftPatch(Vec2 size, Color color, bool square)
{
    constexpr int kCornerSteps = 5;
    /// How far out each ring lies, and how opaque it is.
    constexpr Vec2 kRings[] = {{1.08f, 0}, {0.86f, 0.85f}, {0.6f, 1}, {0, 1}};

    const Vec2 half = size / 2.0f;
    // The radii of the corners. For an oval they are the whole half size, which leaves no straight
    // sides.
    const Vec2 corner = square ? Vec2(std::min(half.x, half.y) * 0.6f) : half;
    std::vector<Vec2> straight, round;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
        for (int step = 0; step <= kCornerSteps; ++step) {
            // The centre of this quarter's arc. Neighbouring quarters end at the same angle around
            // different centres, and the line between them is a straight side. For an oval all
            // four centres are the origin.
            straight.push_back(side * (half - corner));
            round.push_back(Around(quarter * kCornerSteps + step, 4 * kCornerSteps) * corner);
        }
    }

    Geometry patch;
    for (const Vec2 ring : kRings) {
        for (std::size_t i = 0; i <= round.size(); ++i) {
            const std::size_t at = i % round.size();
            // Only the round part is scaled, so the fading rim is equally wide on all sides of a
            // rectangle. A size of (4, 2) has corners of 0.6 and reaches 1.4 + 0.6 * 1.08 = 2.05
            // along x, just past its half size of 2.
            const Vec2 point = ring.x > 0 ? straight[at] + round[at] * ring.x : Vec2(0);
            patch.vertices.push_back(
                {.position = {point.x, 0, point.y}, .color = ToRgba8(color.WithAlpha(color.a * ring.y))});
        }
    }
    patch.Stitch(0, int(std::size(kRings)), int(round.size()) + 1);
    return patch;
}

}
