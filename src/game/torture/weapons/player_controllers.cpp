/*
 * Polls the pointer while a weapon is in control and turns it into touch-down, stay and up calls.
 * Derived controllers attach firing, throwing or dropping to these calls. Dropping ones keep the
 * body kinematic while it is held and give it back to physics on release, after which a separate
 * routine watches it fall.
 */
#include "game/torture/weapons/player_controllers.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/torture/weapons/gun_weapon.h"
#include "game/torture/weapons/ray_gun_weapon.h"
#include "game/torture/weapons/throw_weapon.h"
#include "reactive/vorlan_rx.h"
#include "ui/input/pointer_over_ui_checker.h"

namespace bonko::inline Thudley::inline WeaponSystem {
namespace {

constexpr float kOutOfSightHeight = -5;

// Checks the height once a frame: at -4.9 it waits on, at -5.1 it puts the weapon away. A weapon
// that is gone in the meantime ends the wait.
Routine PutAwayOnceFallen(Ref<Weapon> weapon)
{
    do {
        co_await NextFrame{};
    } while (weapon && weapon->object().position().y >= kOutOfSightHeight);
    if (weapon)
        weapon->DestroySelf();
}

}

void WeaponPlayerController::ExecuteStartControl()
{
    StartFollowingPointer();
    StartAiming();
}

void WeaponPlayerController::OnUpdate()
{
    if (!IsControlling())
        return;
    // Valid or not: a touch may be over before this has seen it.
    if (!Input::pointerHeld()) {
        // Makes the next touch pass the interface check again.
        isTouchDownValid = false;
        OnTouchUp();
        return;
    }
    // The interface is checked only until the touch counts, so a finger that later slides over a
    // button keeps the weapon working.
    if (!isTouchDownValid) {
        if (PointerOverUIChecker::IsOverUI())
            return;
        isTouchDownValid = true;
        OnTouchDown();
    }
    OnTouchStay();
}

void ThrowWeaponPlayerController::OnTouchUp()
{
    throwWeapon->Throw();
    StopControl();
}

void DroppingPlayerController::ResetControl()
{
    rigidbody->SetKinematic(true);
    WeaponPlayerController::ResetControl();
}

void DroppingPlayerController::ExecuteStartControl()
{
    rigidbody->SetKinematic(true);
    WeaponPlayerController::ExecuteStartControl();
}

void DroppingPlayerController::ExecuteStopControl()
{
    rigidbody->SetKinematic(false);
    WeaponPlayerController::ExecuteStopControl();
    VorlanRx::RunRoutine(PutAwayOnceFallen(object().Require<Weapon>()));
}

void GunWeaponPlayerController::OnTouchStay()
{
    gunWeapon->Fire();
}

void RayGunWeaponPlayerController::OnTouchStay()
{
    // Called in every frame of the touch, so StartFire has to bear being repeated.
    gunWeapon->StartFire();
}

void RayGunWeaponPlayerController::ExecuteStopControl()
{
    // Also reached when the touch never left the interface, and so without any StartFire before
    // it.
    gunWeapon->EndFire();
    DroppingPlayerController::ExecuteStopControl();
}

}
