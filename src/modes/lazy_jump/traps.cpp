/*
 * Turns contact with a hazard into a lost level. Both traps sort what touched them into player,
 * target or neither, and ignore the last. A target goes through CutTarget, while each trap treats
 * the player in its own way.
 */
#include "modes/lazy_jump/traps.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/camera_follow.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {
namespace {

/// A target that meets a trap is lost, and so is the level.
void CutTarget(Collider& target)
{
    PlaySound("SawCut");
    bonko::Destroy(Ref<Object>(target.object()));
    LoseLevel();
}

}

void FailCollider::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider)
        return;
    Collider& other = *collision.collider;
    if (IsPlayer(other)) {
        LoseLevel();
        // As a trigger the box no longer holds him up, so he drops through.
        if (const Ref<BoxCollider> box = object().Get<BoxCollider>())
            box->isTrigger = true;
        if (const Ref<CameraFollow> follow = Scenes::FindComponent<CameraFollow>())
            bonko::Destroy(Ref<Component>(follow.get()));
    } else if (IsTarget(other)) {
        CutTarget(other);
    }
}

void Saw::OnTriggerEnter(Collider& other)
{
    const bool player = IsPlayer(other);
    if (!player && !IsTarget(other))
        return;
    // Without its collider the blade gets no second contact, so one saw cuts once.
    if (const Ref<SphereCollider> blade = object().Get<SphereCollider>())
        bonko::Destroy(Ref<Component>(blade.get()));
    if (!player) {
        CutTarget(other);
        return;
    }
    PlaySound("SawCut");
    if (Rigidbody* root = CharacterRoot()) {
        // The frozen axes are freed first, or the push could not move or turn him along them.
        root->frozenPosition = {};
        root->frozenRotation = {};
        root->AddForce(backForce * Vec3(0, 0, -1), ForceMode::Acceleration);
    }
    LoseLevel();
}

}
