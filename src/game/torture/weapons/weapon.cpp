/*
 * Takes weapons out of their template's pool and later gives them back, or destroys those without
 * one.
 */
#include "game/torture/weapons/weapon.h"

#include "framework/pool/pool_manager.h"

namespace bonko::inline Thudley::inline WeaponSystem {

Weapon& Weapon::TakeOut(const Prefab<Weapon>& weaponTemplate)
{
    Pool<Weapon> pool;
    Weapon& weapon = *PoolManager::GetOut(weaponTemplate, pool);
    weapon.ResetWeapon();
    // `DestroySelf` and `DestroySelfDelay` test this to choose between returning the weapon and
    // destroying it.
    weapon.selfPool = pool;
    return weapon;
}

void Weapon::DestroySelf()
{
    if (selfPool)
        selfPool.PutIn(this);
    else
        Destroy(object());
}

void Weapon::DestroySelfDelay(float delayTime)
{
    if (selfPool)
        selfPool.PutIn(this, delayTime);
    else
        Destroy(object(), delayTime);
}

}
