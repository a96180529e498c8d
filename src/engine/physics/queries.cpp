/*
 * Answers casts and overlaps by walking the world's fixtures. Each query bounds the space that it
 * covers, `VisitCandidates` drops what the layers, the trigger choice or the bounds rule out, and
 * a `Trace` or `Sweep` against the placed shape decides on the rest. Casts go through `FirstHit`,
 * which keeps the nearest touch, while overlaps collect what they find.
 */
#include "engine/physics/queries.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/world.h"

namespace bonko::Physics {
namespace {

using namespace physics;

/// Casts of endless length end here, where floats still tell surfaces apart.
constexpr float kLongestCast = 10000;

/// Levels have a few hundred colliders, and a plain walk is the cheapest way to see each one's latest move.
template <class Visitor>
void VisitCandidates(const Aabb& reach, LayerMask layers, Triggers triggers, Visitor visit)
{
    for (const auto& fixture : Global<World>().fixtures()) {
        Collider& collider = fixture->collider();
        if (!InMask(layers, collider.object().layer) || (collider.isTrigger && triggers == Triggers::Ignore))
            continue;
        // Must precede the look at the bounds, which could otherwise be those of an earlier pose.
        fixture->Refresh();
        if (fixture->bounds().Overlaps(reach))
            visit(*fixture);
    }
}

// A touch's time is the fraction of the motion covered: 0.25 of a motion 20 long is a distance of
// 5. On a tie the fixture visited first stays.
template <class Test>
std::optional<RaycastHit> FirstHit(const Aabb& start, Vec3 motion, LayerMask layers, Triggers triggers, Test test)
{
    const float length = glm::length(motion);
    std::optional<RaycastHit> first;
    VisitCandidates(start.Swept(motion), layers, triggers, [&](const Fixture& fixture) {
        const std::optional<Touch> touch = test(fixture.placed());
        if (touch && (!first || touch->time * length < first->distance))
            first = RaycastHit{&fixture.collider(), touch->point, touch->normal, touch->time * length};
    });
    return first;
}

std::optional<RaycastHit> CastLine(Vec3 start, Vec3 motion, LayerMask layers, Triggers triggers)
{
    return FirstHit({start, start}, motion, layers, triggers,
                    [&](const Placed& target) { return Trace(start, motion, target); });
}

Vec3 MotionOf(const Ray& ray, float maxDistance)
{
    // An infinite distance becomes 10000 and a negative one 0, which leaves no motion.
    return Normalized(ray.direction) * Clamp(maxDistance, 0.0f, kLongestCast);
}

std::vector<Ref<Collider>> Overlap(const Placed& probe, LayerMask layers, Triggers triggers)
{
    std::vector<Ref<Collider>> found;
    VisitCandidates(probe.shape.BoundsAt(probe.pose), layers, triggers, [&](const Fixture& fixture) {
        // A sweep without motion touches just what the probe already overlaps.
        if (Sweep(probe, Vec3{0}, fixture.placed()))
            found.push_back(&fixture.collider());
    });
    return found;
}

}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    return CastLine(ray.origin, MotionOf(ray, maxDistance), layers, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers)
{
    // The motion is the whole way between the points, so the limit on cast length does not apply
    // here.
    return CastLine(from, to - from, layers, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers)
{
    const Shape sphere{ShapeDesc::Sphere(radius)};
    const Placed start{sphere, {ray.origin}};
    const Vec3 motion = MotionOf(ray, maxDistance);
    return FirstHit(sphere.BoundsAt(start.pose), motion, layers, triggers, [&](const Placed& target) {
        const std::optional<Touch> touch = Sweep(start, motion, target);
        // Time 0 means that the sphere touched the target at the start. Dropping it lets the cast
        // pass through and find what lies beyond.
        return touch && touch->time > 0 ? touch : std::nullopt;
    });
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    const Shape sphere{ShapeDesc::Sphere(radius)};
    return Overlap({sphere, {center}}, layers, triggers);
}

std::vector<Ref<Collider>> OverlapBox(const Pose& pose, Vec3 halfExtents, LayerMask layers, Triggers triggers)
{
    const Shape box{ShapeDesc::Box(halfExtents)};
    return Overlap({box, pose}, layers, triggers);
}

}
