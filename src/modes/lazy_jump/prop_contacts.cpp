/*
 * Tells the character and targets by their tags, finds the character's root body and sets off
 * named effects.
 */
#include "modes/lazy_jump/prop_contacts.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/player.h"

namespace bonko::LazyJump {

bool IsPlayer(const Collider& collider)
{
    return collider.object().tag == kPlayerTag;
}

bool IsTarget(const Collider& collider)
{
    return collider.object().tag == kTargetTag;
}

Rigidbody* CharacterRoot()
{
    const Ref<Player> player = Player::Find();
    // Null once the Player is destroyed, as happens on a win, so callers test it.
    return player ? player->object().Get<Rigidbody>().get() : nullptr;
}

void PlayEffect(std::string_view name, Object* near)
{
    // The prop's own effect is preferred, so that one of several like props bursts in its own
    // place.
    Ref<Object> found = near ? near->FindDescendant(name) : Ref<Object>();
    // Its prop may be about to go, and it must outlive that.
    if (found)
        found->SetParent(nullptr);
    else
        found = Scenes::Find(name, Search::IncludeInactive);
    if (!found)
        return;
    // The effect may have been found inactive, so it is switched on before it plays.
    found->SetActive(true);
    if (const Ref<ParticleSystem> effect = found->Get<ParticleSystem>())
        effect->Play();
}

}
