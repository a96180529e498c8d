#pragma once

#include "base/math.h"

namespace bonko {
class Rigidbody;
}

namespace bonko::Rigidbody3DExtension {

/// These leave the other two components as they are.
void SetVelocityX(Rigidbody& rigidbody, float x);
void SetVelocityY(Rigidbody& rigidbody, float y);
void SetVelocityZ(Rigidbody& rigidbody, float z);
/// Accelerates it for one physics step, whatever its mass, up to a top speed.
void AddForceLimitVelocity(Rigidbody& rigidbody, Vec3 force, float maxVelocity);

}
