/*
 * Turns contact with the character into pushes: a trampoline throws the bodies that his Player
 * lists, once per contact, while a fan notes his coming and going and pushes his root body on each
 * update in between.
 */
#include "modes/lazy_jump/bouncers.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/player.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {

Vec3 Trampoline::Push() const
{
    const std::string& name = object().name;
    // At the default bounceForce of 1000 the push is 1000 / 100 = 10 units per second.
    if (name.starts_with("collision"))
        return object().up() * bounceForce / 100.0f;
    if (name.starts_with("boxing"))
        return object().forward() * bounceForce / 100.0f;
    return Vec3(0);
}

void Trampoline::OnCollisionEnter(const Collision& collision)
{
    // Several of his limbs may land together: after a bounce, contacts within the next
    // restTimeBounce seconds are passed over.
    if (Time::time() - lastTimeBounce < restTimeBounce || !collision.collider || !IsPlayer(*collision.collider))
        return;
    const Ref<Player> launcher = collision.collider->object().GetInParent<Player>(Search::IncludeInactive);
    if (!launcher)
        return;
    Log::Info("Bounce");
    launcher->AddForceAllRigidbodyFromZeroVelocity(Push(), ForceMode::VelocityChange);
    lastTimeBounce = Time::time();
}

void Fan::OnTriggerEnter(Collider& other)
{
    if (IsPlayer(other))
        enter = true;
}

void Fan::OnTriggerExit(Collider& other)
{
    if (IsPlayer(other))
        enter = false;
}

void Fan::OnUpdate()
{
    if (!enter)
        return;
    if (Rigidbody* root = CharacterRoot())
        root->AddForce(upForce * forceAxis, ForceMode::Acceleration);
}

}
