/*
 * Takes one body through a physics step, between its component and Bullet. Changed settings
 * withdraw the solid, and it is then assembled afresh; otherwise it is only teleported if its
 * object has moved. Requests become velocities or displacements, and the outcome is written back
 * to the object. `seenPoseVersion` links one step to the next: a different version on the object
 * means that something else has moved it.
 */
#include "engine/physics/simulation/body.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamics.h"

namespace bonko::physics {
namespace {

// Bullet takes a mass of 0 to mean an immovable body, so a dynamic one weighs at least this much.
constexpr float kLightest = 1e-3f;
/// Radians a second. A hard hit on the rim of something small would spin it faster than a step can follow.
constexpr float kFastestSpin = 20;

btVector3 FreeAxes(Axes frozen)
{
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

Vec3 Dragged(Vec3 velocity, float drag)
{
    // Dividing can slow a body but not turn it round. When drag times step is 1 the speed halves;
    // at 3 it falls to a quarter, where subtracting would have reversed it.
    return velocity / (1 + drag * Time::kPhysicsStep);
}

}

Body::Body(Dynamics& dynamics, Rigidbody& rigidbody, Motion& motion)
    : dynamics(dynamics), source(rigidbody), motion(motion), rigid(dynamics)
{}

// Starts with the object itself and passes over rigidbodies that are not in the simulation.
Body* Body::NearestTo(Object* object)
{
    for (; object; object = object->parent()) {
        if (const auto rigidbody = object->Get<Rigidbody>(); rigidbody && rigidbody->simulated())
            return rigidbody->simulated();
    }
    return nullptr;
}

void Body::AddPartner(const Body& partner)
{
    partners.push_back(&partner);
    rigid.Withdraw();
}

void Body::RemovePartner(const Body& partner)
{
    // The partner must have been added, as erasing the end is undefined. One entry goes at a time,
    // so bodies held by two joints ignore each other until both are removed.
    partners.erase(std::ranges::find(partners, &partner));
    rigid.Withdraw();
}

bool Body::Ignores(const Body& other) const
{
    // The carrier test works one way: a rider ignores its mount, but a dynamic mount has no
    // carrier and does not ignore the rider on that ground.
    return std::ranges::find(partners, &other) != partners.end() || Carrier() == &other;
}

/// A kinematic body below a dynamic one rides on it. Were the two to collide, it would push its own mount for ever.
Body* Body::Carrier() const
{
    if (isDynamic())
        return nullptr;
    // Passes over kinematic bodies in between: a kinematic hand on a kinematic arm on a dynamic
    // torso is carried by the torso.
    Body* carrier = settings.above;
    while (carrier && !carrier->isDynamic())
        carrier = carrier->settings.above;
    return carrier;
}

void Body::ReadSettings(bool regroup)
{
    Settings wanted{source.mass,           source.isKinematic(),  source.useGravity,
                    source.frozenPosition, source.frozenRotation, settings.above};
    // The walk up the parents is repeated only on a regroup or a new pose version. This has to run
    // before `Assemble`, which marks that version as seen.
    if (regroup || object().poseVersion() != seenPoseVersion) {
        wanted.above = NearestTo(object().parent());
        objectsAbove = 0;
        for (Object* above = object().parent(); above; above = above->parent())
            ++objectsAbove;
    }
    if (std::exchange(settings, wanted) != wanted)
        rigid.Withdraw();
}

void Body::Assemble()
{
    const bool moved = std::exchange(seenPoseVersion, object().poseVersion()) != object().poseVersion();
    if (rigid.isAssembled()) {
        if (moved)
            rigid.Teleport(object().pose());
        return;
    }

    btRigidBody& bullet = rigid.bullet();
    bullet.setLinearFactor(FreeAxes(settings.frozenPosition));
    bullet.setAngularFactor(FreeAxes(settings.frozenRotation));
    rigid.Assemble(object().pose(), isDynamic() ? Solid::Kind::Dynamic : Solid::Kind::Kinematic,
                   std::max(settings.mass, kLightest));
    // Comes after the assembly, because Bullet overwrites a body's gravity when it joins a world
    // and works out the force from its mass.
    bullet.setGravity(ToBullet(settings.useGravity ? kGravity : Vec3{0}));
}

void Body::ApplyRequests()
{
    if (isDynamic()) {
        Displace();
        Push();
    } else {
        Steer();
    }
    // This also forgets the teleport, so `wasTeleported` has to be asked earlier in the step.
    motion.requests = {};
}

Pose Body::RequestedPose() const
{
    // Whatever was not asked for stays as it is: a lone `MoveRotation` keeps the position.
    return {motion.requests.position.value_or(object().position()),
            motion.requests.rotation.value_or(object().rotation())};
}

/// Bullet never moves a kinematic body, but needs its velocity to push and pull the dynamic ones.
void Body::Steer()
{
    btRigidBody& bullet = rigid.bullet();
    btVector3 linear{0, 0, 0};
    btVector3 angular{0, 0, 0};
    if (HasMoveRequest()) {
        destination = RequestedPose();
        // The velocity that covers the way in exactly one step. Bullet's transform sits at the
        // centre of mass, so the destination is converted to that point too.
        btTransformUtil::calculateVelocity(bullet.getWorldTransform(),
                                           ToBullet(ToWorld(*destination, rigid.centerOfMass())), Time::kPhysicsStep,
                                           linear, angular);
    } else if (const Body* carrier = Carrier()) {
        const btRigidBody& mount = carrier->rigid.bullet();
        // The mount's velocity at the rider's place, including what the mount's spin adds there.
        linear = mount.getVelocityInLocalPoint(bullet.getCenterOfMassPosition() - mount.getCenterOfMassPosition());
        angular = mount.getAngularVelocity();
    }
    bullet.setLinearVelocity(linear);
    bullet.setAngularVelocity(angular);
    bullet.setDeactivationTime(0);
    // A kinematic body without velocity sleeps, and `AdvanceKinematic` then skips it.
    bullet.forceActivationState(linear.isZero() && angular.isZero() ? ISLAND_SLEEPING : ACTIVE_TAG);
}

void Body::Displace()
{
    if (!HasMoveRequest())
        return;
    const Vec3 from = object().position();
    const Pose to = RequestedPose();
    rigid.Teleport({from + dynamics.Slide(rigid, to.position - from), to.rotation});
}

void Body::Push()
{
    btRigidBody& bullet = rigid.bullet();
    const Motion::Requests& requests = motion.requests;
    // Waking comes before the test below, which leaves a sleeper untouched.
    if (requests.wake)
        bullet.activate();
    if (!bullet.isActive())
        return;

    const Vec3 center = FromBullet(bullet.getCenterOfMassPosition());
    // Shifts the moment from the world's origin to the centre of mass. With the centre at x = 1, a
    // change of 1 along y at x = 3 has moment 3 about the origin; taking off 1 leaves 2, the true
    // lever arm. The mass turns velocity changes back into impulses.
    const Vec3 moment = (requests.momentAboutOrigin - glm::cross(center, requests.offCenterChange)) * bullet.getMass();
    const Vec3 spin = motion.angularVelocity + FromBullet(bullet.getInvInertiaTensorWorld() * ToBullet(moment));
    const Vec3 velocity = motion.velocity + requests.velocityChange;
    bullet.setLinearVelocity(ToBullet(Dragged(velocity, source.drag)) * bullet.getLinearFactor());
    bullet.setAngularVelocity(ToBullet(ClampLength(Dragged(spin, source.angularDrag), kFastestSpin)) *
                              bullet.getAngularFactor());
}

void Body::AdvanceKinematic(float seconds)
{
    btRigidBody& bullet = rigid.bullet();
    if (isDynamic() || !bullet.isActive())
        return;
    btTransform next;
    bullet.predictIntegratedTransform(seconds, next);
    bullet.setCenterOfMassTransform(next);
}

void Body::WriteBack()
{
    if (!isDynamic()) {
        // The next step finds the new pose as it would find any other.
        if (destination)
            object().SetPose(*std::exchange(destination, std::nullopt));
        return;
    }

    const btRigidBody& bullet = rigid.bullet();
    // Both of these need Bullet's rotation matrix turned into a quaternion, which is costly enough to do once.
    const Pose atCenter = rigid.centerPose();
    if (bullet.isActive())
        rigid.StayAwakeIfMoving(atCenter);
    const bool wasAsleep = std::exchange(motion.asleep, !bullet.isActive());
    motion.velocity = FromBullet(bullet.getLinearVelocity());
    motion.angularVelocity = FromBullet(bullet.getAngularVelocity());
    // A sleeper is written too when its parent has moved, or it would be carried off.
    if (!wasAsleep || !motion.asleep || object().poseVersion() != seenPoseVersion)
        object().SetPose(rigid.PoseAt(atCenter));
    // Marks this body's own write as seen, or the next `Assemble` would take it for a teleport.
    seenPoseVersion = object().poseVersion();
}

}
