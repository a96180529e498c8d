#pragma once

#include "base/math.h"
#include "engine/core/ref.h"

namespace bonko {

class Collider;
class Rigidbody;

/// Two solid colliders have begun to touch.
struct Collision {
    /// The other one, and the body that it belongs to, if any.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// The first point of contact, in world space.
    Vec3 point{0};
    /// Out of the other collider; zero when the two appeared deep inside each other.
    Vec3 normal{0};
};

/// For components that want to hear of contacts. They hear of the colliders on their own object and, when that
/// object has a body, of all the body's colliders; once for each pair of colliders, of which at least one must
/// belong to a body. Calls come after the physics step, so they may change or destroy anything.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// A pair with a trigger in it has begun to overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// It has moved apart. A collider that is switched off or destroyed leaves without a call.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}
