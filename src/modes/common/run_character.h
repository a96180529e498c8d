#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "reactive/subject.h"

namespace bonko {
class Collider;
class MeshRenderer;
class Rigidbody;
}

namespace bonko::inline GameModeSystem {

/// What the endless mini-games' characters share: a body that can be frozen and placed, and its contacts passed on.
class RunCharacter : public Component, public ContactListener {
public:
    Ref<Rigidbody> rigidbody;
    /// Every contact of the body, unchanged.
    Subject<Collision> onCollisionStart;
    Subject<Ref<Collider>> onTriggerStart;

    bool IsFreeze() const { return isFreeze; }
    /// Makes the body kinematic and still.
    void Freeze();
    void UnFreeze();
    /// The transform and the body both.
    void Teleport(Vec3 position);
    void SetRotation(Quat rotation);

protected:
    /// Red felt in the devil form, white otherwise.
    static void TintFelt(MeshRenderer& renderer, bool devil);

    bool isFreeze = false;

private:
    void OnCollisionEnter(const Collision& collision) override { onCollisionStart.Emit(collision); }
    void OnTriggerEnter(Collider& other) override;
};

}
