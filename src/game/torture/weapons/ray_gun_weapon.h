#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/physics/queries.h"
#include "game/torture/weapons/weapon.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline Thudley::inline WeaponSystem {

/// Fires a steady beam, which pushes what it touches and hurts it in ticks.
class RayGunWeapon : public Weapon {
public:
    /// The least number of seconds between two ticks.
    float fireRate = 0.25f;
    float rayWidth = 0.2f;
    float rayLength = 10;
    /// The speed that a push adds.
    float hitForce = 5;
    /// For so many seconds a fresh beam is harmless.
    float delayTakeDamageWhenStartFire = 0.5f;
    /// The beam starts here and goes the way it faces.
    Ref<Object> firePoint;
    LayerMask targetMask = kAllLayers;
    Ref<ParticleSystem> rayVfx;
    std::shared_ptr<AudioAsset> raySfx;
    /// After every tick, with the point that was hurt.
    Event<Vec3> onTick;

    bool IsFiring() const { return isFiring; }
    /// How far the beam got this frame.
    float reach() const { return touchDistance.value_or(rayLength); }

    void ResetWeapon() override;
    /// Does nothing while it is firing.
    void StartFire();
    void EndFire();

private:
    void OnUpdate() override;
    /// The looping sound is pooled and would outlast the scene.
    void OnDisable() override { EndFire(); }
    void Touch(const RaycastHit& hit);

    float timeStartFire = 0;
    float lastTimeTakeDamage = 0;
    bool isFiring = false;
    std::optional<float> touchDistance;
    Ref<AudioSourceController> ascRaySfx;
};

}
