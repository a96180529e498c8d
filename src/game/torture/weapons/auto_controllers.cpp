/*
 * Runs weapons that work by themselves for a limited time. Each frame in control first gives the
 * derived class its turn and then checks the clock. When time is up, the body is released to
 * physics and the weapon's removal is scheduled.
 */
#include "game/torture/weapons/auto_controllers.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/torture/weapons/gun_weapon.h"
#include "game/torture/weapons/ray_gun_weapon.h"

namespace bonko::inline Thudley::inline WeaponSystem {
namespace {

constexpr float kFallSeconds = 5;

}

void WeaponAutoController::ResetControl()
{
    rigidbody->SetKinematic(true);
    LetGo();
}

void WeaponAutoController::ExecuteStopControl()
{
    rigidbody->SetKinematic(false);
    LetGo();
    object().Require<Weapon>().DestroySelfDelay(kFallSeconds);
}

void WeaponAutoController::OnUpdate()
{
    if (!IsControlling())
        return;
    // Comes before the time check, so the frame that ends control still gets its turn.
    OnRunning();
    if (Time::time() - TimeStartControl() > autoTime)
        StopControl();
}

void GunWeaponAutoController::OnRunning()
{
    gunWeapon->Fire();
}

void RayGunWeaponAutoController::ExecuteStartControl()
{
    WeaponAutoController::ExecuteStartControl();
    gunWeapon->StartFire();
}

void RayGunWeaponAutoController::ExecuteStopControl()
{
    // The beam goes off before the base class lets go of the weapon.
    gunWeapon->EndFire();
    WeaponAutoController::ExecuteStopControl();
}

}
