/*
 * Carries out the parts of a hit separately: damage, a push, a pooled effect and a message on the
 * global stream. No state is kept between calls, so the caller sets their order and decides
 * whether to report.
 */
#include "game/torture/weapons/impact.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "framework/streams/global_stream.h"
#include "game/torture/damageable.h"

namespace bonko::inline Thudley::inline WeaponSystem::Impact {
namespace {

constexpr float kEffectSeconds = 3;

}

bool Damage(const Collider& touched, float damage)
{
    // Parents are searched too, so the collider may sit on a child of the object that takes the
    // damage.
    const Ref<IDamageable> target = touched.object().GetInParent<IDamageable>();
    if (!target)
        return false;
    target->TakeDamage(damage);
    return true;
}

void Push(const Collision& contact, Vec3 velocityChange)
{
    if (contact.rigidbody)
        contact.rigidbody->AddForceAtPosition(velocityChange, contact.point, ForceMode::VelocityChange);
}

void Show(const Pool<ParticleSystem>& effects, Vec3 position)
{
    const Ref<ParticleSystem> effect = effects.GetOut(position);
    effect->Play();
    // The return is delayed by 3 seconds to leave the effect time to play.
    effects.PutIn(effect, kEffectSeconds);
}

void Report(float damage, int coinReward, Vec3 position)
{
    GlobalStream::Thudley::OnWeaponHit().Emit({damage, coinReward, position});
}

}
