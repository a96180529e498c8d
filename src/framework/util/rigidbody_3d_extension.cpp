/*
 * Changes a body's motion by reading its velocity, altering it and writing the result straight
 * back.
 */
#include "framework/util/rigidbody_3d_extension.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace bonko::Rigidbody3DExtension {
namespace {

void SetVelocityAlong(Rigidbody& rigidbody, int axis, float speed)
{
    Vec3 velocity = rigidbody.velocity();
    velocity[axis] = speed;
    rigidbody.SetVelocity(velocity);
}

}

void SetVelocityX(Rigidbody& rigidbody, float x)
{
    SetVelocityAlong(rigidbody, 0, x);
}

void SetVelocityY(Rigidbody& rigidbody, float y)
{
    SetVelocityAlong(rigidbody, 1, y);
}

void SetVelocityZ(Rigidbody& rigidbody, float z)
{
    SetVelocityAlong(rigidbody, 2, z);
}

void AddForceLimitVelocity(Rigidbody& rigidbody, Vec3 force, float maxVelocity)
{
    // The cap covers the whole vector, so a body already faster than `maxVelocity` is slowed even
    // by a zero force.
    rigidbody.SetVelocity(ClampLength(rigidbody.velocity() + force * Time::kPhysicsStep, maxVelocity));
}

}
