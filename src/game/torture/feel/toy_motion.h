#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {
class TrailRenderer;
}

// What weapons do only for the look of it. Each moves the weapon's model and never the weapon itself.
namespace bonko::inline Thudley::inline WeaponSystem {

class ThrowWeapon;

/// Pops a gun into the hand, and kicks it back with every shot.
class GunMotion : public Component {
public:
    Ref<Object> model;
    /// The backward travel of a kick; the muzzle climbs in proportion.
    float recoil = 0.05f;

    void Kick() { kick = 1; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    float age = 0;
    float kick = 0;
};

/// Pops a toy into the hand, swells and tumbles it in flight, and squashes it where it lands.
class ThrowMotion : public Component {
public:
    Ref<ThrowWeapon> weapon;
    Ref<Object> model;
    Ref<TrailRenderer> trail;
    /// In degrees: how it is turned in the hand, to show its best side, and how fast it turns in flight.
    Vec3 heldRotation{0};
    Vec3 tumble{0};

private:
    void OnLateUpdate() override;
    void Hold();
    void Fly();
    void Land();

    /// Seconds spent in the hand, since the throw, and since it landed.
    float held = 0;
    float flown = 0;
    float landed = 0;
};

}
