/*
 * Runs a beam from `StartFire` to `EndFire`. Each update in between sweeps a sphere along it,
 * stores how far it got, and passes a hit to `Touch` once the warm-up and the tick interval are
 * over. `Touch` restarts that interval only when damage was done, so a body that takes none is
 * pushed on every update.
 */
#include "game/torture/weapons/ray_gun_weapon.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/torture/weapons/impact.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko::inline Thudley::inline WeaponSystem {

void RayGunWeapon::ResetWeapon()
{
    isFiring = false;
    timeStartFire = 0;
    lastTimeTakeDamage = 0;
    rayVfx->StopAndClear();
}

void RayGunWeapon::StartFire()
{
    if (isFiring)
        return;
    isFiring = true;
    timeStartFire = Time::time();
    rayVfx->Play();
    ascRaySfx = Play(raySfx);
    if (ascRaySfx)
        ascRaySfx->SetLoop(true);
}

void RayGunWeapon::EndFire()
{
    isFiring = false;
    rayVfx->Stop();
    // The handle is emptied before the sound stops, so a second `EndFire`, as from `OnDisable`,
    // finds nothing to stop.
    if (const Ref<AudioSourceController> sound = std::exchange(ascRaySfx, nullptr))
        sound->Stop();
}

void RayGunWeapon::OnUpdate()
{
    if (!isFiring)
        return;
    const Ray beam{firePoint->position(), firePoint->forward()};
    const std::optional<RaycastHit> hit = Physics::SphereCast(beam, rayWidth / 2, rayLength, targetMask);
    // The cast measures to the sphere's centre, so the radius is added: 3 with a width of 0.2
    // gives 3.1.
    touchDistance = hit ? std::optional(hit->distance + rayWidth / 2) : std::nullopt;

    const float now = Time::time();
    if (hit && now - lastTimeTakeDamage >= fireRate && now - timeStartFire >= delayTakeDamageWhenStartFire)
        Touch(*hit);
}

void RayGunWeapon::Touch(const RaycastHit& hit)
{
    const Ref<Rigidbody> body = hit.collider->rigidbody();
    if (Impact::Damage(*hit.collider, damage)) {
        lastTimeTakeDamage = Time::time();
        Impact::Report(damage, coinReward, hit.point);
        onTick.Invoke(hit.point);
    }
    if (body)
        body->AddForce(object().forward() * hitForce, ForceMode::VelocityChange);
}

}
