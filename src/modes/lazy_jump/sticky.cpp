/*
 * Pins the character's root body to a pad on contact by making it kinematic, and turns other
 * objects a little each frame.
 */
#include "modes/lazy_jump/sticky.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {

void Sticky::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider || !IsPlayer(*collision.collider))
        return;
    const Ref<ParticleSystem> splat = object().GetInChildren<ParticleSystem>(Search::IncludeInactive);
    // A splat still playing is not restarted, sound included; the character is stuck either way.
    if (splat && !splat->isPlaying()) {
        PlaySound("Stick");
        splat->Play();
    }
    if (Rigidbody* root = CharacterRoot())
        root->SetKinematic(true);
}

void Rotate::OnUpdate()
{
    // Multiplying on the right turns about the object's own axes.
    object().SetLocalRotation(object().localRotation() * Euler(axis * speed * Time::deltaTime()));
}

}
