#pragma once

#include "engine/core/component.h"
#include "framework/pool/pool.h"

namespace bonko::inline Thudley::inline WeaponSystem {

/// What every weapon has. It shares a pooled object with the `WeaponController`s that move and trigger it.
class Weapon : public Component {
public:
    /// For each hit.
    float damage = 1;
    int coinReward = 10;
    /// The pool that it came from.
    Pool<Weapon> selfPool;

    /// A copy from the template's pool, reset and ready for a controller.
    static Weapon& TakeOut(const Prefab<Weapon>& weaponTemplate);

    /// Makes it as good as new.
    virtual void ResetWeapon() = 0;
    /// Back into its pool, or destroyed if it has none: now, or after so many scaled seconds.
    virtual void DestroySelf();
    virtual void DestroySelfDelay(float delayTime);
};

}
