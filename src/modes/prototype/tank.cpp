/*
 * Drives a tank in, has it fire a set number of shells and drives it out again, and lets a held
 * item call one in. Each physics step runs either Drive or Fire, as stopDO says. Drive sets the
 * flag at the stop line; Fire clears it after the last shell and turns the speed round. The tank
 * is an object of its own, so it carries on after the item that called it is released.
 */
#include "modes/prototype/tank.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "modes/prototype/effects.h"
#include "modes/prototype/projectiles.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {
namespace {

constexpr std::string_view kTankAimPoint = "playerPoint (1)";
constexpr float kHeadTurnRate = 2;

}

void atkTank::OnFirstFrame()
{
    for (const Ref<Object>& point : Scenes::FindAllWithTag(kPlayerPointTag))
        if (point->name == kTankAimPoint)
            playerPoint = point;
    tankHead = object().FindChild("head");
    // Drive destroys the tank once it has backed past this x.
    posXbegin = object().position().x;
}

void atkTank::OnPhysicsStep()
{
    if (stopDO)
        Fire();
    else
        Drive();
}

void atkTank::Drive()
{
    object().Translate(object().forward() * speed * Time::kPhysicsStep);
    const float x = object().position().x;
    // Only x is compared, so the tank has to enter towards larger x. The sign of speed keeps the
    // way back from stopping at the same line.
    if (speed > 0 && x > posXstop) {
        stopDO = true;
        timeTemp = Time::time() + atkCD;
    } else if (speed < 0 && x < posXbegin) {
        Destroy(object());
    }
}

void atkTank::Fire()
{
    if (tankHead && playerPoint) {
        const Vec3 toAim = playerPoint->position() - tankHead->position();
        // Turns by a fraction of the remaining angle each step, so the head slows as it nears its
        // aim. It runs before the cooldown test and so goes on between shots.
        tankHead->SetRotation(Slerp(tankHead->rotation(), LookRotation(toAim), kHeadTurnRate * Time::kPhysicsStep));
    }
    if (Time::time() < timeTemp)
        return;
    if (fxFire)
        Instantiate(fxFire, {.position = firePoint->position(), .rotation = firePoint->rotation()});
    // Arm has to come before the shell's first frame, where a bullet turns the force into speed.
    if (bullet)
        if (const Ref<Object> shell =
                Instantiate(bullet, {.position = firePoint->position(), .rotation = firePoint->rotation()}))
            if (const Ref<projectile> kind = shell->Get<projectile>())
                kind->Arm(forceCount, scoreAtk);
    if (const Ref<Object> eye = Scenes::FindWithTag(kMainCameraTag))
        if (const Ref<cameraJump> shake = eye->Get<cameraJump>())
            shake->camera_jump();
    Device::PlayHaptic(Haptic::HeavyImpact);
    timeTemp = Time::time() + atkCD;
    // With the defaults the shells leave about 3, 6, 9, 12 and 15 seconds after the stop, and the
    // fifth starts the way back.
    if (++atkNum < atkNumMax)
        return;
    stopDO = false;
    speed = -speed;
}

void atkTankGun::OnFirstFrame()
{
    if (Scenes::FindWithTag(kTankTag))
        return;
    const Ref<Object> entry = Scenes::FindWithTag(kTankPointTag);
    if (!entry)
        return;
    Instantiate(tank ? tank : LoadPrefab("atkTank"), {.position = entry->position(), .rotation = entry->rotation()});
}

void atkTankGun::mouseUp()
{
    Destroy(object());
}

}
