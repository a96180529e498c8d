/*
 * Finds when a moving shape first touches a still one by advancing it over gaps known to be free.
 * SweepMesh hands triangles near the path to SweepConvex and keeps the earliest touch, while two
 * convex shapes go there directly. A moving mesh is solved as the other shape moving the opposite
 * way.
 */
#include "engine/physics/simulation/sweep.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/bullet_math.h"

namespace bonko::physics {
namespace {

/// Shapes nearer than this touch.
constexpr float kSkin = 1e-3f;
constexpr int kMostAdvances = 24;

struct Convex {
    const btConvexShape& shape;
    btTransform place;
};

Convex AsConvex(const Placed& placed)
{
    // Unchecked cast: callers must rule out meshes first.
    return {static_cast<const btConvexShape&>(placed.shape.bullet()), ToBullet(placed.pose)};
}

/// Stands in for a point of contact between shapes that are deep inside each other.
Vec3 MiddleOfOverlap(const Convex& a, const Convex& b)
{
    btVector3 minA, maxA, minB, maxB;
    a.shape.getAabb(a.place, minA, maxA);
    b.shape.getAabb(b.place, minB, maxB);
    // On one axis, 0 to 4 and 3 to 9 share 3 to 4, which gives 3.5.
    minA.setMax(minB);
    maxA.setMin(maxB);
    return FromBullet((minA + maxA) / 2);
}

/// Conservative advancement: nothing of a convex target lies before the plane through its nearest point, so the
/// mover may always go as far as that plane.
std::optional<Touch> SweepConvex(Convex mover, Vec3 motion, const Convex& target, float leastDepth)
{
    const btVector3 start = mover.place.getOrigin();
    Touch touch;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        // Distances are between the shapes' cores; the margins are the rounding around them.
        btGjkEpaSolver2::sResults cores;
        if (!btGjkEpaSolver2::Distance(&mover.shape, mover.place, &target.shape, target.place, {1, 0, 0}, cores)) {
            // Cores that overlap have no distance. At the start this leaves a zero normal; later,
            // the last advance's normal and point stand.
            if (advance == 0)
                touch.point = MiddleOfOverlap(mover, target);
            break;
        }
        touch.normal = Normalized(FromBullet(cores.witnesses[0] - cores.witnesses[1]));
        touch.point = FromBullet(cores.witnesses[1]) + touch.normal * target.shape.getMargin();
        const float gap = cores.distance - mover.shape.getMargin() - target.shape.getMargin();
        if (gap <= kSkin)
            break;

        // Moving away or sideways makes approach zero or less, so the test returns before the
        // division. Otherwise gap 2 with approach 4 advances time from 0 to 0.5.
        const float approach = -glm::dot(motion, touch.normal);
        if (gap > approach * (1 - touch.time))
            return std::nullopt;
        touch.time += gap / approach;
        mover.place.setOrigin(start + ToBullet(motion * touch.time));
    }
    // Motion 1 straight in, touched at 0.75, has 0.25 to go, which a leastDepth of 0.3 rejects. A
    // zero normal gives 0, so any positive leastDepth rejects deep overlaps.
    if (leastDepth > 0 && -glm::dot(motion, touch.normal) * (1 - touch.time) < leastDepth)
        return std::nullopt;
    return touch;
}

/// Keeps the earliest touch among the triangles that it is shown.
struct TriangleSweep : btTriangleCallback {
    Convex mover;
    Vec3 motion;
    btTransform meshPlace;
    float leastDepth;
    std::optional<Touch> first;

    TriangleSweep(const Convex& mover, Vec3 motion, const Pose& meshPose, float leastDepth)
        : mover(mover), motion(motion), meshPlace(ToBullet(meshPose)), leastDepth(leastDepth)
    {}

    void processTriangle(btVector3* corners, int, int) override
    {
        if (first && first->time == 0)
            return;
        btTriangleShape triangle{corners[0], corners[1], corners[2]};
        // Bullet's default margin would thicken the triangle.
        triangle.setMargin(0);
        const std::optional<Touch> touch = SweepConvex(mover, motion, {triangle, meshPlace}, leastDepth);
        if (touch && (!first || touch->time < first->time))
            first = touch;
    }
};

std::optional<Touch> SweepMesh(const Placed& mover, Vec3 motion, const Placed& mesh, float leastDepth)
{
    // Bullet looks up triangles in the mesh's own space; the sweep itself stays in world space.
    const Vec3 localMotion = glm::conjugate(mesh.pose.rotation) * motion;
    const Aabb reach = mover.shape.BoundsAt(ToLocal(mesh.pose, mover.pose)).Swept(localMotion).Grown(kSkin);
    TriangleSweep sweep{AsConvex(mover), motion, mesh.pose, leastDepth};
    static_cast<const btConcaveShape&>(mesh.shape.bullet())
        .processAllTriangles(&sweep, ToBullet(reach.min), ToBullet(reach.max));
    return sweep.first;
}

}

std::optional<Touch> Sweep(const Placed& mover, Vec3 motion, const Placed& target, float leastDepth)
{
    if (!mover.shape.isMesh()) {
        return target.shape.isMesh() ? SweepMesh(mover, motion, target, leastDepth)
                                     : SweepConvex(AsConvex(mover), motion, AsConvex(target), leastDepth);
    }
    if (target.shape.isMesh())
        return std::nullopt;

    // The answer is for a mesh at rest. Really it has moved by then: 4 along x, met at 0.5, shifts
    // the point by 2. The normal flips to point out of the target.
    const std::optional<Touch> reversed = SweepMesh(target, -motion, mover, leastDepth);
    if (!reversed)
        return std::nullopt;
    return Touch{reversed->time, reversed->point + motion * reversed->time, -reversed->normal};
}

}
