/*
 * Carries a weapon through a single throw. It stays kinematic until `Throw` hands it to physics,
 * and the first collision after that goes to `OnHit`. `wasThrown` and `wasHited` gate these steps,
 * and `ResetWeapon` clears both for the next use. The lifetime runs from the throw, whether or not
 * anything was hit.
 */
#include "game/torture/weapons/throw_weapon.h"

#include "base/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/pool/pool_manager.h"
#include "game/torture/weapons/impact.h"

namespace bonko::inline Thudley::inline WeaponSystem {

void ThrowWeapon::ResetWeapon()
{
    wasThrown = false;
    wasHited = false;
    rigidbody->SetKinematic(true);
    object().SetParent(nullptr);
    // Set after the parent is dropped, so it overwrites whatever that change did to the local
    // scale.
    object().SetLocalScale(ownScale);
    SetActiveCollider(true);
}

void ThrowWeapon::Throw()
{
    wasThrown = true;
    timeStartThrow = Time::time();
    // Must come before the force, which would not move a kinematic body.
    rigidbody->SetKinematic(false);
    rigidbody->AddForce(object().forward() * throwForce, ForceMode::VelocityChange);
    onThrown.Invoke();
}

void ThrowWeapon::SetActiveCollider(bool active)
{
    for (const Ref<Collider>& collider : listCollider)
        collider->SetEnabled(active);
}

void ThrowWeapon::OnCreate()
{
    ownScale = object().localScale();
    if (!rigidbody)
        rigidbody = object().Require<Rigidbody>();
}

void ThrowWeapon::OnUpdate()
{
    if (wasThrown && Time::time() - timeStartThrow > lifeTimeAfterThrow)
        DestroySelf();
}

void ThrowWeapon::OnCollisionEnter(const Collision& contact)
{
    // Contacts while it is still held do not count, nor do any after the first.
    if (!wasThrown || wasHited)
        return;
    wasHited = true;
    OnHit(contact);
}

// Sticking and pushing happen on every hit; the effect, the sound and the report need damage.
void ThrowWeapon::OnHit(const Collision& contact)
{
    SetActiveCollider(false);
    const bool damaged = Impact::Damage(*contact.collider, damage);
    if (stickOnHit) {
        rigidbody->SetKinematic(true);
        object().SetParent(contact.collider->object());
    }
    Impact::Push(contact, object().forward() * hitForce);
    if (!damaged)
        return;
    if (hitVfxTemplate)
        PlayHitFx(contact.point);
    Impact::Report(damage, coinReward, contact.point);
}

void ThrowWeapon::PlayHitFx(Vec3 position)
{
    Impact::Show(PoolManager::GetOrCreatePool(hitVfxTemplate, hitVfxTemplate), position);
    if (!listHitSfx.empty())
        Play(Random().Pick(listHitSfx));
}

}
