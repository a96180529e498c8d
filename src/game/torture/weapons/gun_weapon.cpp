/*
 * Limits the rate of fire and sends out each shot as a pooled bullet. The bullet is reset, placed
 * and given the gun's damage and reward before it is set flying; a reset after that would stop it.
 */
#include "game/torture/weapons/gun_weapon.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "framework/pool/pool_manager.h"

namespace bonko::inline Thudley::inline WeaponSystem {

void GunWeapon::Fire()
{
    // With a rate of 0.5 and the last shot at 10.0, a call at 10.3 is ignored and one at 10.5
    // fires.
    if (Time::time() - lastTimeFire < fireRate)
        return;
    lastTimeFire = Time::time();

    Bullet& bullet = *bulletPool.GetOut();
    bullet.ResetAll();
    bullet.selfPool = bulletPool;
    // Placed through its body, or it would hit whatever lies between here and where it last was.
    bullet.rigidbody->SetPosition(firePoint->position());
    bullet.rigidbody->SetRotation(LookRotation(firePoint->forward()));
    bullet.damage = damage;
    bullet.coinReward = coinReward;
    bullet.Fly();
    PlayFireFx();
}

void GunWeapon::OnCreate()
{
    bulletPool = PoolManager::GetOrCreatePool(bulletTemplate, bulletTemplate);
}

void GunWeapon::PlayFireFx()
{
    if (fireVfx)
        fireVfx->Play();
    PlayIfSet(fireSfx);
    onFired.Invoke();
}

}
