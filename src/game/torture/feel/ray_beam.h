#pragma once

#include "engine/core/prefab.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class LineRenderer;
class ParticleSystem;
}

namespace bonko::inline Thudley::inline WeaponSystem {

class RayGunWeapon;

/// Draws a ray gun's beam as a rippling band that shoots out to whatever it touches, and ends its particles there.
class RayBeam : public Component {
public:
    Ref<RayGunWeapon> gun;
    /// At the muzzle, in its own space.
    Ref<LineRenderer> line;
    /// How far it swings to either side.
    float ripple = 0.03f;
    /// For each tick.
    Prefab<ParticleSystem> hitVfxTemplate;
    std::shared_ptr<AudioAsset> hitSfx;

private:
    void OnCreate() override;
    void OnEnable() override { length = 0; }
    void OnLateUpdate() override;
    void Splash(Vec3 point);

    float length = 0;
};

}
