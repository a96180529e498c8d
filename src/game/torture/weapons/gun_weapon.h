#pragma once

#include "engine/core/event.h"
#include "game/torture/weapons/bullet.h"
#include "game/torture/weapons/weapon.h"

namespace bonko::inline Thudley::inline WeaponSystem {

/// Fires pooled bullets from its muzzle.
class GunWeapon : public Weapon {
public:
    Prefab<Bullet> bulletTemplate;
    /// The least number of seconds between two shots.
    float fireRate = 0.5f;
    /// Bullets start here and fly the way it faces.
    Ref<Object> firePoint;
    /// Either may be left out.
    Ref<ParticleSystem> fireVfx;
    std::shared_ptr<AudioAsset> fireSfx;
    /// After every shot.
    Event<> onFired;

    void ResetWeapon() override { lastTimeFire = 0; }
    /// Does nothing when the last shot was too recent.
    void Fire();

private:
    void OnCreate() override;
    void PlayFireFx();

    Pool<Bullet> bulletPool;
    float lastTimeFire = 0;
};

}
