/*
 * Keeps one Bullet body for a set of fixtures. A change to the set withdraws the body, and
 * `Assemble` then rebuilds its shape, mass and surface and adds it to the world again. Callers
 * speak of the object's origin and Bullet of the centre of mass; `center` and `originFromCenter`
 * lead from one to the other.
 */
#include "engine/physics/simulation/solid.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/fixture.h"

namespace bonko::physics {
namespace {

/// Bodies turn as if their mass lay at least this far from every axis. Thin limbs would otherwise spin up from the
/// smallest nudge, faster than their joints can hold them.
constexpr float kLeastGyrationRadius = 0.15f;
/// A body counts as still while it gets no further than this, in units and degrees, in so many steps. Its velocity is
/// no guide: a limb pinned under something heavy keeps one without going anywhere.
constexpr int kStillSteps = 20;
constexpr float kStillDistance = 0.03f;
constexpr float kStillAngle = 4;

float VolumeOf(const Solid::Part& part)
{
    return part.fixture->placed().shape.volume();
}

}

Solid::Solid(Dynamics& dynamics) : dynamics(dynamics)
{
    rigid.setUserPointer(this);
    // With thresholds this high Bullet takes any speed for rest and keeps counting towards sleep,
    // until `StayAwakeIfMoving` activates the body.
    rigid.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Solid::~Solid()
{
    Withdraw();
}

void Solid::Add(Fixture& fixture, const Pose& offset)
{
    Withdraw();
    partList.push_back({&fixture, offset});
    // The order decides which part lends its surface to the body and which child index means which
    // fixture, so it follows the ids and not the order of adding.
    std::ranges::sort(partList, {}, [](const Part& part) { return part.fixture->id(); });
}

void Solid::Remove(const Fixture& fixture)
{
    Withdraw();
    std::erase_if(partList, [&](const Part& part) { return part.fixture == &fixture; });
}

void Solid::Assemble(const Pose& pose, Kind kind, float mass)
{
    Withdraw();
    ++assemblies;
    // This comes first, since `Inertia` reads the body's new shape and the transform below needs
    // the new `center`.
    BuildShape();
    if (kind == Kind::Dynamic)
        rigid.setMassProps(mass, ToBullet(Inertia(mass)));
    else
        rigid.setMassProps(0, {0, 0, 0});
    // Bullet marks a body without mass as static. Scenery keeps that mark, while a kinematic body
    // has it replaced.
    if (kind != Kind::Scenery)
        rigid.setCollisionFlags(kind == Kind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);

    if (!partList.empty()) {
        // Bullet multiplies the two frictions of a pair.
        const Collider& first = partList.front().fixture->collider();
        // Two surfaces of 0.64 store 0.8 each, which multiply to 0.64 again; 0.25 against 1 gives
        // 0.5.
        rigid.setFriction(std::sqrt(first.friction));
        rigid.setRollingFriction(first.rollingFriction);
        rigid.setSpinningFriction(first.rollingFriction);
        rigid.setRestitution(first.bounciness);
        // Braking for a contact that is still a hair away would eat part of the bounce.
        rigid.setContactProcessingThreshold(first.bounciness > 0 ? 0 : BT_LARGE_FLOAT);
    }
    rigid.setCenterOfMassTransform(ToBullet(ToWorld(pose, center)));
    dynamics.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    dynamics.WakeAround(*this);
}

void Solid::Withdraw()
{
    if (!isAssembled())
        return;
    dynamics.WakeAround(*this);
    dynamics.removeRigidBody(&rigid);
}

Pose Solid::centerPose() const
{
    return FromBullet(rigid.getWorldTransform());
}

Pose Solid::PoseAt(const Pose& atCenter) const
{
    return ToWorld(atCenter, originFromCenter);
}

Placed Solid::Place(const Part& part) const
{
    return {part.fixture->placed().shape, ToWorld(pose(), part.offset)};
}

Aabb Solid::bounds() const
{
    btVector3 min;
    btVector3 max;
    rigid.getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Solid::Teleport(const Pose& pose)
{
    dynamics.WakeAround(*this);
    rigid.setCenterOfMassTransform(ToBullet(ToWorld(pose, center)));
    // Bullet would otherwise keep the old box in its broadphase until the next step.
    dynamics.updateSingleAabb(&rigid);
    dynamics.WakeAround(*this);
}

void Solid::StayAwakeIfMoving(const Pose& atCenter)
{
    const bool moving = glm::distance(atCenter.position, stillAt.position) > kStillDistance ||
                        Angle(atCenter.rotation, stillAt.rotation) > kStillAngle;
    if (moving)
        rigid.activate();
    // The reference pose moves on after 20 still steps, so slow creep does not add up. At 0.001
    // units a step the body gets 0.02 far and counts as still; at 0.002 it passes 0.03 by the
    // sixteenth step.
    if (moving || ++stillSteps == kStillSteps) {
        stillAt = atCenter;
        stillSteps = 0;
    }
}

void Solid::BuildShape()
{
    center = CenterOfParts();
    // With the centre at (0, 1, 0) and no rotation this is (0, -1, 0).
    originFromCenter = ToLocal(center, {});
    // The body may still point to the old shape until it gets the new one below, so call this only
    // while it is withdrawn.
    ownShape.reset();
    if (partList.size() == 1) {
        rigid.setCollisionShape(&partList.front().fixture->placed().shape.bullet());
        return;
    }

    if (partList.empty()) {
        // Bullet does not add a body that has no shape at all.
        ownShape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        // Children go in by the order of `partList`, on which `FixtureAt` relies. The compound
        // only refers to the fixtures' shapes.
        for (const Part& part : partList)
            compound->addChildShape(ToBullet(ToLocal(center, part.offset)), &part.fixture->placed().shape.bullet());
        ownShape = std::move(compound);
    }
    rigid.setCollisionShape(ownShape.get());
}

Pose Solid::CenterOfParts() const
{
    if (partList.size() == 1)
        return partList.front().offset;
    Pose middle;
    if (partList.empty())
        return middle;
    float volume = 0;
    // Volumes of 1 at x = 0 and 3 at x = 4 put the middle at x = 3.
    for (const Part& part : partList) {
        middle.position += part.offset.position * VolumeOf(part);
        volume += VolumeOf(part);
    }
    middle.position /= volume;
    return middle;
}

Vec3 Solid::Inertia(float mass) const
{
    btVector3 inertia{0, 0, 0};
    if (!partList.empty())
        rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    // The floor holds for each axis by itself: a mass of 2 gets at least 0.045.
    return glm::max(FromBullet(inertia), mass * kLeastGyrationRadius * kLeastGyrationRadius);
}

}
