#pragma once

#include "game/torture/weapons/weapon_controller.h"

namespace bonko {
class Rigidbody;
}

namespace bonko::inline Thudley::inline WeaponSystem {

class GunWeapon;
class RayGunWeapon;

/// Keeps a weapon aimed from where it was placed, and drops it when its time is up.
class WeaponAutoController : public WeaponController {
public:
    Ref<Rigidbody> rigidbody;
    /// In scaled seconds.
    float autoTime = 30;

    void ResetControl() override;

protected:
    void ExecuteStartControl() override { StartAiming(); }
    void ExecuteStopControl() override;
    /// Every frame while it is in control.
    virtual void OnRunning() {}

private:
    void OnUpdate() override;
};

/// Shoots as often as the gun allows.
class GunWeaponAutoController : public WeaponAutoController {
public:
    Ref<GunWeapon> gunWeapon;

private:
    void OnRunning() override;
};

/// Keeps the beam on.
class RayGunWeaponAutoController : public WeaponAutoController {
public:
    Ref<RayGunWeapon> gunWeapon;

private:
    void ExecuteStartControl() override;
    void ExecuteStopControl() override;
};

}
