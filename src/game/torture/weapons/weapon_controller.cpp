/*
 * Guards the start and stop of control with one flag and leaves the actual work to the `Execute`
 * hooks. The flag changes before the hook runs, so a hook already sees the new state.
 */
#include "game/torture/weapons/weapon_controller.h"

#include "base/log.h"
#include "engine/core/time.h"

namespace bonko::inline Thudley::inline WeaponSystem {

void WeaponController::StartControl()
{
    if (isControlling) {
        Log::Warning("Đang controll rồi, không cần start nữa");
        return;
    }
    isControlling = true;
    timeStartControl = Time::time();
    ExecuteStartControl();
}

void WeaponController::StopControl()
{
    if (!isControlling) {
        Log::Warning("Control đang stop rồi, không cần start nữa");
        return;
    }
    isControlling = false;
    ExecuteStopControl();
}

// Target and camera are in place before the start hook runs. On a controller still running,
// `StartControl` only warns unless `ResetControl` has stopped it.
void WeaponController::TakeControl(Ref<Object> target, Ref<bonko::Camera> camera)
{
    ResetControl();
    SetTarget(target);
    SetCamera(camera);
    StartControl();
}

void WeaponController::StartFollowingPointer()
{
    holdByMouse->SetEnabled(true);
    holdByMouse->ManualUpdate();
}

void WeaponController::StartAiming()
{
    lookAtTarget->SetEnabled(true);
    lookAtTarget->ManualUpdate();
}

void WeaponController::LetGo()
{
    holdByMouse->SetEnabled(false);
    lookAtTarget->SetEnabled(false);
}

}
