/*
 * Finds where a line enters a shape. Trace turns the line into the shape's space, TraceLocal picks
 * the method for its kind, and the result comes back as a time and a normal. The methods leave the
 * point unset, because Trace works it out from the world line.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/sweep.h"

// Bullet traces convex shapes by iteration, which rounds their corners and blurs the distance. Lines against boxes
// and capsules have exact answers. Everything here is in the shape's own space.
namespace bonko::physics {
namespace {

// The line is inside once it is within all three pairs of faces, so the latest entry and the
// earliest exit count. From x = -3 with motion 4 and half extent 1, entry is (-1 + 3) / 4 = 0.5.
// Starting inside gives a negative entry and so no touch.
std::optional<Touch> TraceBox(Vec3 start, Vec3 motion, Vec3 halfExtents)
{
    Touch entry{.time = -1};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (motion[axis] == 0) {
            if (std::abs(start[axis]) > halfExtents[axis])
                return std::nullopt;
            continue;
        }
        const float side = -Sign(motion[axis]);
        const float near = (side * halfExtents[axis] - start[axis]) / motion[axis];
        exit = std::min(exit, (-side * halfExtents[axis] - start[axis]) / motion[axis]);
        if (near > entry.time) {
            entry = {.time = near};
            entry.normal[axis] = side;
        }
    }
    return entry.time >= 0 && entry.time <= exit ? std::optional{entry} : std::nullopt;
}

/// Enters the ball of `radius` around the origin.
std::optional<Touch> TraceBall(Vec3 start, Vec3 motion, float radius)
{
    const float lengthSquared = glm::dot(motion, motion);
    if (lengthSquared == 0)
        return std::nullopt;
    const float nearestTime = -glm::dot(start, motion) / lengthSquared;
    const Vec3 nearest = start + motion * nearestTime;
    const float room = radius * radius - glm::dot(nearest, nearest);
    if (room < 0)
        return std::nullopt;
    // Steps back from the nearest point by half the chord: from x = -3 with motion 4 and radius 1,
    // 0.75 - 0.25 = 0.5. A start inside gives a negative time.
    const float time = nearestTime - std::sqrt(room / lengthSquared);
    if (time < 0 || time > 1)
        return std::nullopt;
    return Touch{.time = time, .normal = (start + motion * time) / radius};
}

std::optional<Touch> TraceCapsule(Vec3 start, Vec3 motion, float radius, float halfLength)
{
    const Vec3 nearestOnAxis{0, Clamp(start.y, -halfLength, halfLength), 0};
    // Without this, a line rising inside the capsule could meet the underside of the end ball.
    if (glm::distance(start, nearestOnAxis) < radius)
        return std::nullopt;

    // Seen along the axis, the side is a ball too.
    const Vec3 flatten{1, 0, 1};
    const std::optional<Touch> side = TraceBall(start * flatten, motion * flatten, radius);
    const float height = side ? start.y + motion.y * side->time : start.y;
    if (side && std::abs(height) <= halfLength)
        return side;
    // Past the side's end, the ball there is what can be met. Shifting the start puts its centre
    // at the origin.
    return TraceBall(start - kUp * (Sign(height) * halfLength), motion, radius);
}

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    std::optional<Touch> first;

    btScalar reportHit(const btVector3& normal, btScalar time, int, int) override
    {
        // Bullet takes the returned time as its new limit, so a later report is nearer and may
        // replace this one.
        first = Touch{.time = time, .normal = FromBullet(normal)};
        return time;
    }
};

std::optional<Touch> TraceMesh(Vec3 start, Vec3 motion, const Shape& mesh)
{
    NearestTriangle nearest{ToBullet(start), ToBullet(start + motion)};
    static_cast<btBvhTriangleMeshShape&>(mesh.bullet()).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.first;
}

std::optional<Touch> TraceLocal(Vec3 start, Vec3 motion, const Shape& shape)
{
    const ShapeDesc& spec = shape.spec();
    if (spec.kind == ShapeDesc::Kind::Box)
        return TraceBox(start, motion, spec.size);
    if (spec.kind == ShapeDesc::Kind::Capsule)
        return TraceCapsule(start, motion, spec.radius, spec.size.y);
    // Any other kind is cast to a mesh unchecked.
    return TraceMesh(start, motion, shape);
}

}

std::optional<Touch> Trace(Vec3 start, Vec3 motion, const Placed& target)
{
    const Quat toLocal = glm::conjugate(target.pose.rotation);
    const std::optional<Touch> local =
        TraceLocal(toLocal * (start - target.pose.position), toLocal * motion, target.shape);
    if (!local)
        return std::nullopt;
    // Time is a share of the motion, so it holds in both spaces.
    return Touch{local->time, start + motion * local->time, target.pose.rotation * local->normal};
}

}
