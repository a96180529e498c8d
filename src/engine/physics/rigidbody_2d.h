#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/physics/force_mode.h"

namespace bonko {

/// The data of a body in the x-y plane. Nothing simulates it: a push only changes its velocity, at once.
class Rigidbody2D : public Component {
public:
    float mass = 1;

    Vec2 velocity() const { return linearVelocity; }
    void SetVelocity(Vec2 velocity) { linearVelocity = velocity; }
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force)
    {
        linearVelocity += force * SpeedPerPush(mode, mass, Time::kPhysicsStep);
    }

private:
    Vec2 linearVelocity{0};
};

}
