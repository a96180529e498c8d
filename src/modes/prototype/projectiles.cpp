/*
 * Moves the three kinds of shot, pays for hits on the body and removes the shots afterwards.
 * Whoever fires one calls Arm first, then its own callbacks take over. hitDO keeps a shot from
 * paying twice, and payment goes through the scene's gameManage; without one, a hit pays nothing.
 */
#include "modes/prototype/projectiles.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/weapons.h"

namespace bonko::prototype {
namespace {

constexpr float kBulletSeconds = 5;
constexpr float kFlameSeconds = 2;
constexpr float kBeamSeconds = 0.5f;
constexpr float kBeamAfterHitSeconds = 0.05f;
/// Force on the part that a flame or a beam hits, for one step, backwards in its own frame.
constexpr float kPush = 100;

}

void projectile::Pay()
{
    if (const Ref<gameManage> manager = FindGameManage())
        manager->coinAdd(scoreAtk);
}

void projectile::PayAndPushBack(const Collider& part)
{
    Pay();
    // The body may sit on an ancestor of the collider that was hit. The force is relative, so the
    // limb's own rotation decides its direction in the world.
    if (const Ref<Rigidbody> limb = part.object().GetInParent<Rigidbody>())
        limb->AddRelativeForce(Vec3(0, 0, -1) * kPush);
}

void bullet::Arm(float force, int score)
{
    forceCount = force;
    scoreAtk = score;
}

void bullet::OnFirstFrame()
{
    Destroy(object(), kBulletSeconds);
    // VelocityChange ignores mass, so forceCount is in effect the launch speed. Arm must have set
    // it by now.
    body->AddForce(object().forward() * forceCount, ForceMode::VelocityChange);
}

void bullet::OnCollisionEnter(const Collision& contact)
{
    // Contacts with anything but the body leave the bullet flying and able to pay later.
    if (hitDO || !IsBody(*contact.collider))
        return;
    hitDO = true;
    Pay();
    collider->SetEnabled(false);
    body->useGravity = true;
    if (fxHit)
        Instantiate(fxHit, {.position = object().position()});
    Destroy(object());
}

void bullet_fire::OnTriggerEnter(Collider& other)
{
    if (hitDO)
        return;
    if (IsBody(other)) {
        hitDO = true;
        collider->SetEnabled(false);
        PayAndPushBack(other);
    }
    // Reached on other contacts too, which start the 2 seconds without setting hitDO; the flame
    // can still pay for the body within that time.
    Destroy(object(), kFlameSeconds);
}

void bullet_light::OnFirstFrame()
{
    Destroy(object(), kBeamSeconds);
}

void bullet_light::OnPhysicsStep()
{
    if (scaleOverDO)
        return;
    Vec3 scale = object().localScale();
    scale.z += scaleSpeed;
    object().SetLocalScale(scale);
}

void bullet_light::OnTriggerEnter(Collider& other)
{
    if (hitDO)
        return;
    // Set before the body test, so the first contact of any kind uses up the beam and a body
    // touched later pays nothing.
    hitDO = true;
    if (IsBody(other)) {
        scaleOverDO = true;
        collider->SetEnabled(false);
        PayAndPushBack(other);
    }
    // Without a "hitPoint" child the effect appears at the beam's own position.
    const Ref<Object> tip = object().FindChild("hitPoint");
    if (fxHit)
        Instantiate(fxHit, {.position = tip ? tip->position() : object().position()});
    Destroy(object(), kBeamAfterHitSeconds);
}

}
