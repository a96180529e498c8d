#pragma once

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/physics/contact_listener.h"

namespace bonko {
class Collider;
class Rigidbody;
}

namespace bonko::prototype {

/// What a gun fires: it pays `scoreAtk` for a hit on him.
class projectile : public Component, public ContactListener {
public:
    int scoreAtk = 10;
    bool hitDO = false;
    Ref<Collider> collider;

    /// The gun's or the tank's tuning, as it fires this.
    virtual void Arm(float /*forceCount*/, int score) { scoreAtk = score; }

protected:
    void Pay();
    /// Pays, and pushes the part that was hit backwards in its own frame, whichever way the shot came from.
    void PayAndPushBack(const Collider& part);
};

/// A solid shot, pushed off at `forceCount` the way it faces.
class bullet : public projectile {
public:
    Ref<Rigidbody> body;
    float forceCount = 10;
    Prefab<> fxHit;

    void Arm(float force, int score) override;

private:
    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& contact) override;
};

/// A jet of flame that stands where it was fired, until 2 s after it first meets something.
class bullet_fire : public projectile {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// A beam that grows from the muzzle until it meets something.
class bullet_light : public projectile {
public:
    /// Units of length a step.
    float scaleSpeed = 1;
    bool scaleOverDO = false;
    Prefab<> fxHit;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
};

}
