#pragma once

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/physics/contact_listener.h"
#include "modes/prototype/releasable.h"

namespace bonko {
class Collider;
class Rigidbody;
}

namespace bonko::prototype {

/// Held where the finger is and turned towards one of the character's aim points, chosen at random, until it is let
/// go of. It is held kinematic, with its collider off.
class aimedWeapon : public Component, public Releasable {
public:
    Ref<Rigidbody> body;
    Ref<Collider> collider;
    /// A throw's speed, or a shot's.
    float forceCount = 10;
    int scoreAtk = 10;
    Ref<Object> playerPoint;
    int playerPointNum = 0;
    bool mouseUpDO = false;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

/// Thrown at the aim point; once let go of, whatever it meets is a hit or a miss.
class thrownWeapon : public aimedWeapon, public ContactListener {
public:
    Prefab<> fxHit;
    bool hitDO = false;
    /// A throw that meets nothing is put away after this long.
    float missSeconds = 5;

    void mouseUp() override;

protected:
    void ShowHit(Vec3 point);
};

/// Sticks to the part of him that it hits, and pays after a moment's bounce.
class beachball : public thrownWeapon {
private:
    void OnCollisionEnter(const Collision& contact) override;
};

/// Sticks into the part of him that it hits; anything else it meets ends its flight.
class knife : public thrownWeapon {
private:
    void OnCollisionEnter(const Collision& contact) override;
};

/// Fires at its aim point while it is held, and falls away when it is let go of.
class gun : public aimedWeapon {
public:
    /// Seconds between shots.
    float atkCD = 0.4f;
    /// A `bullet`, `bullet_light` or `bullet_fire`.
    Prefab<> bullet;
    Ref<Object> firePoint;
    /// Degrees either way on each axis.
    float piancha = 3;
    Prefab<> fxFire;
    float timeTemp = 0;
    bool overDO = false;

    void mouseUp() override;

private:
    void OnPhysicsStep() override;
    void Fire();
};

/// Whether a collider is one of the character's hit parts.
bool IsBody(const Collider& collider);

}
