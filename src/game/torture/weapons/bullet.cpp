/*
 * Moves a body straight ahead in physics steps and turns its first contact into damage, a push,
 * effects and a report. A reused bullet still carries the flags of its last flight, so it has to
 * be reset before it flies again. Its flight ends at the hit, if it is set to, or else when its
 * lifetime runs out.
 */
#include "game/torture/weapons/bullet.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "framework/pool/pool_manager.h"
#include "game/torture/weapons/impact.h"

namespace bonko::inline Thudley::inline WeaponSystem {

void Bullet::Fly()
{
    isFlying = true;
    timeStartFly = Time::time();
}

void Bullet::ResetAll()
{
    rigidbody->SetKinematic(true);
    isFlying = false;
    isHited = false;
}

void Bullet::DestroySelf()
{
    if (selfPool)
        selfPool.PutIn(this);
    else
        Destroy(object());
}

void Bullet::OnCreate()
{
    if (hitVfxTemplate)
        hitVfxPool = PoolManager::GetOrCreatePool(hitVfxTemplate, hitVfxTemplate);
}

void Bullet::OnUpdate()
{
    if (isFlying && Time::time() - timeStartFly > lifeTimeAfterFly)
        DestroySelf();
}

void Bullet::OnPhysicsStep()
{
    if (isFlying)
        rigidbody->MovePosition(rigidbody->position() + object().forward() * flySpeed * Time::kPhysicsStep);
}

void Bullet::OnCollisionEnter(const Collision& contact)
{
    if (!isFlying || isHited)
        return;
    // Set before the hit is handled, so later contacts in the same flight do nothing, even for a
    // bullet that flies on.
    isHited = true;
    OnHit(contact);
}

void Bullet::OnHit(const Collision& contact)
{
    const bool damaged = Impact::Damage(*contact.collider, damage);
    Impact::Push(contact, object().forward() * hitForce);
    PlayImpactFx(contact.point);
    if (destroyOnHit)
        DestroySelf();
    if (damaged)
        Impact::Report(damage, coinReward, contact.point);
}

void Bullet::PlayImpactFx(Vec3 position)
{
    if (hitVfxPool)
        Impact::Show(hitVfxPool, position);
    PlayIfSet(hitSfx);
}

void BulletLightning::ResetAll()
{
    Bullet::ResetAll();
    // Undoes the stretch of the last flight, or a reused bullet would start out long.
    object().SetLocalScale(1);
}

void BulletLightning::OnUpdate()
{
    Bullet::OnUpdate();
    if (isFlying)
        object().SetLocalScale(object().localScale() + kForward * scaleSpeed * Time::deltaTime());
}

}
