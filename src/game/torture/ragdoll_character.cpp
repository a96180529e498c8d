/*
 * Damage lowers the hit points and may set off a cry. The limbs' local poses are recorded once at
 * creation, and a reset writes them back before refilling the hit points. Moving the whole ragdoll
 * is a separate step that a reset leaves to the caller.
 */
#include "game/torture/ragdoll_character.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace bonko::inline Thudley {
namespace {

/// Unscaled.
constexpr float kSecondsBetweenCries = 1.5f;

}

Ref<Object> RagdollCharacter::GetRandomBodyPoint() const
{
    return listBodyPoint.at(Random().Range(0, static_cast<int>(listBodyPoint.size())));
}

void RagdollCharacter::TakeDamage(float damage)
{
    currentHp = std::max(currentHp - damage, 0.0f);
    PlayTakeDamageVoiceSfx();
}

void RagdollCharacter::ResetJoints()
{
    for (const JointData& data : listJointData) {
        // Switching a limb off and on brings it to rest, and makes the restored pose its joint's rest pose.
        Object& limb = data.joint->object();
        limb.SetActive(false);
        limb.SetLocalPose({data.pos, Euler(data.rot)});
        limb.SetLocalScale(data.scale);
        limb.SetActive(true);
    }
}

void RagdollCharacter::ResetState()
{
    ResetJoints();
    ResetDamage();
}

void RagdollCharacter::Teleport(Vec3 position)
{
    object().SetPosition(position);
    // The object and its physics body are both moved, so that neither is left at the old place.
    rigidbody->SetPosition(position);
}

void RagdollCharacter::SetColor(Color color)
{
    renderer->material(0).SetColor("_Color", color);
}

void RagdollCharacter::InitJointsData()
{
    // Clearing first keeps a repeated call from listing joints twice. Whatever pose the limbs have
    // at this moment becomes the one that resets return to.
    listJointData.clear();
    for (const Ref<Joint>& joint : object().GetAllInChildren<Joint>()) {
        const Object& limb = joint->object();
        listJointData.push_back({joint, limb.localPosition(), limb.localEulerAngles(), limb.localScale()});
    }
}

void RagdollCharacter::PlayTakeDamageVoiceSfx()
{
    // The damage has already been counted; just the voice is held back. Hits at 10, 11 and 11.5
    // seconds give cries at 10 and 11.5.
    if (listTakeDamageVoiceSfx.empty() || Time::unscaledTime() - lastTimePlayTakeDamageSfx < kSecondsBetweenCries)
        return;
    // Noted only when a cry is played, so steady fire cannot keep putting off the next one.
    lastTimePlayTakeDamageSfx = Time::unscaledTime();
    takeDamageVoiceAudioSource->PlayOneShot(Random().Pick(listTakeDamageVoiceSfx));
}

}
