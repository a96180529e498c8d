#pragma once

#include "game/torture/weapons/weapon_controller.h"

namespace bonko {
class Rigidbody;
}

namespace bonko::inline Thudley::inline WeaponSystem {

class GunWeapon;
class RayGunWeapon;
class ThrowWeapon;

/// Holds a weapon under the finger, aimed at its target, until the finger lifts.
class WeaponPlayerController : public WeaponController {
public:
    void ResetControl() override { LetGo(); }

protected:
    void ExecuteStartControl() override;
    void ExecuteStopControl() override { LetGo(); }

    /// Once the touch is clear of the interface, in every frame from then on, and at its end.
    virtual void OnTouchDown() {}
    virtual void OnTouchStay() {}
    virtual void OnTouchUp() { StopControl(); }

private:
    void OnUpdate() override;

    bool isTouchDownValid = false;
};

/// Throws when the finger lifts.
class ThrowWeaponPlayerController : public WeaponPlayerController {
public:
    Ref<ThrowWeapon> throwWeapon;

private:
    void OnTouchUp() override;
};

/// Drops its weapon when the finger lifts, and puts it away once it has fallen out of sight.
class DroppingPlayerController : public WeaponPlayerController {
public:
    Ref<Rigidbody> rigidbody;

    void ResetControl() override;

protected:
    void ExecuteStartControl() override;
    void ExecuteStopControl() override;
};

/// Shoots while the finger is down.
class GunWeaponPlayerController : public DroppingPlayerController {
public:
    Ref<GunWeapon> gunWeapon;

private:
    void OnTouchStay() override;
};

/// Keeps the beam on while the finger is down.
class RayGunWeaponPlayerController : public DroppingPlayerController {
public:
    Ref<RayGunWeapon> gunWeapon;

private:
    void OnTouchStay() override;
    void ExecuteStopControl() override;
};

}
