/*
 * Keeps a character's physics body and transform together while it is frozen, placed or turned,
 * and passes its contacts on to subscribers, whether or not it is frozen.
 */
#include "modes/common/run_character.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/character/devil_tint.h"

namespace bonko::inline GameModeSystem {

void RunCharacter::Freeze()
{
    isFreeze = true;
    rigidbody->SetKinematic(true);
    rigidbody->SetVelocity(Vec3(0));
    rigidbody->SetAngularVelocity(Vec3(0));
}

void RunCharacter::UnFreeze()
{
    isFreeze = false;
    // Freeze has zeroed both velocities, so the body starts from rest.
    rigidbody->SetKinematic(false);
}

void RunCharacter::Teleport(Vec3 position)
{
    // Sets both at once, so that a read of either gives the new place.
    object().SetPosition(position);
    rigidbody->SetPosition(position);
}

void RunCharacter::SetRotation(Quat rotation)
{
    object().SetRotation(rotation);
    rigidbody->SetRotation(rotation);
}

void RunCharacter::TintFelt(MeshRenderer& renderer, bool devil)
{
    renderer.material(0).SetColor("_Color", DevilTint(devil));
}

void RunCharacter::OnTriggerEnter(Collider& other)
{
    onTriggerStart.Emit(Ref<Collider>(other));
}

}
