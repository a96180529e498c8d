/*
 * Works out cheaply how far apart two collision objects are at least, so that the contact test of
 * a pair can be skipped. Shapes are taken as balls around their centres, except that one box, if
 * there is any, is measured as a box. The result may fall short of the real gap, and below zero it
 * does not prove a touch.
 */
#include "engine/physics/simulation/gap.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/bullet_math.h"

namespace bonko::physics {
namespace {

/// The radius of a ball about its centre that holds the shape, margin and all; none for shapes other than these.
std::optional<float> Reach(const btCollisionShape& shape)
{
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return static_cast<const btSphereShape&>(shape).getRadius();
    case BOX_SHAPE_PROXYTYPE: return static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin().length();
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        return capsule.getRadius() + capsule.getHalfHeight();
    }
    default: return std::nullopt;
    }
}

/// How far from a box a ball of that radius about `point` stays at least.
float GapToBox(const btCollisionObject& box, Vec3 point, float radius)
{
    const btTransform& frame = box.getWorldTransform();
    const Vec3 inBox = FromBullet((ToBullet(point) - frame.getOrigin()) * frame.getBasis());
    const Vec3 halfSize =
        FromBullet(static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin());
    // Only the axes on which the point lies beyond a face count. With half sizes of 1 and a point
    // at (4, 5, 0), the excess is (3, 4, 0) and the distance 5, so a radius of 2 leaves 3.
    return glm::length(glm::max(glm::abs(inBox) - halfSize, Vec3{0})) - radius;
}

}

std::optional<float> LeastGap(const btCollisionObject& a, const btCollisionObject& b)
{
    const std::optional<float> reachA = Reach(*a.getCollisionShape());
    const std::optional<float> reachB = Reach(*b.getCollisionShape());
    if (!reachA || !reachB)
        return std::nullopt;
    const Vec3 centerA = FromBullet(a.getWorldTransform().getOrigin());
    const Vec3 centerB = FromBullet(b.getWorldTransform().getOrigin());
    // Of two boxes, the first keeps its form and the second becomes the ball through its corners.
    if (a.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return GapToBox(a, centerB, *reachB);
    if (b.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return GapToBox(b, centerA, *reachA);
    return glm::distance(centerA, centerB) - *reachA - *reachB;
}

}
