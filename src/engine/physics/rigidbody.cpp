/*
 * Records in `motion` what callers ask of a body; the simulated body holds a reference to the same
 * `motion`. Velocities change there at once, while forces and moves gather as requests until the
 * next physics step uses and clears them.
 */
#include "engine/physics/rigidbody.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/world.h"

namespace bonko {

void Rigidbody::SetKinematic(bool isKinematic)
{
    // Does nothing unless the mode really changes. A teleport stays noted, since the object's pose
    // has already been written.
    if (std::exchange(kinematic, isKinematic) != isKinematic)
        motion = {.requests = {.teleported = motion.requests.teleported}};
}

void Rigidbody::SetVelocity(Vec3 velocity)
{
    // Setting the velocity that it already has does not wake a sleeping body.
    if (kinematic || velocity == motion.velocity)
        return;
    motion.velocity = velocity;
    motion.requests.wake = true;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity)
{
    if (kinematic || velocity == motion.angularVelocity)
        return;
    motion.angularVelocity = velocity;
    motion.requests.wake = true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode)
{
    if (kinematic)
        return;
    // Pushes add up until the step: an impulse of 10 on mass 2 adds 5 units per second.
    motion.requests.velocityChange += force * SpeedPerPush(mode, mass, Time::kPhysicsStep);
    motion.requests.wake = true;
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode)
{
    if (kinematic)
        return;
    AddForce(force, mode);
    // The centre of mass is known only in the step, which turns these sums into a spin.
    const Vec3 change = force * SpeedPerPush(mode, mass, Time::kPhysicsStep);
    motion.requests.offCenterChange += change;
    motion.requests.momentAboutOrigin += glm::cross(point, change);
}

Vec3 Rigidbody::position() const
{
    return object().position();
}

Quat Rigidbody::rotation() const
{
    return object().rotation();
}

void Rigidbody::SetPosition(Vec3 position)
{
    object().SetPosition(position);
    // Drops an earlier `MovePosition`, which would pull the body away again in the next step.
    motion.requests.position.reset();
    motion.requests.teleported = true;
}

void Rigidbody::SetRotation(Quat rotation)
{
    object().SetRotation(rotation);
    motion.requests.rotation.reset();
}

void Rigidbody::MovePosition(Vec3 position)
{
    motion.requests.position = position;
}

void Rigidbody::MoveRotation(Quat rotation)
{
    motion.requests.rotation = glm::normalize(rotation);
}

void Rigidbody::OnEnable()
{
    body = &Global<physics::World>().Add(*this, motion);
}

void Rigidbody::OnDisable()
{
    if (auto* world = ExistingGlobal<physics::World>())
        world->Remove(*body);
    body = nullptr;
    motion = {};
}

}
