#pragma once

#include <memory>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "game/torture/damageable.h"

namespace bonko {
class AudioClip;
class AudioSource;
class Joint;
class MeshRenderer;
class Rigidbody;
}

namespace bonko::inline Thudley {

/// The playground's target, on the root of a ragdoll: his hit points, his voice and the way back to his first pose.
class RagdollCharacter : public Component, public IDamageable {
public:
    float maxHp = 100;
    float currentHp = 100;
    /// The root's body.
    Ref<Rigidbody> rigidbody;
    /// What weapons aim at; at least one.
    std::vector<Ref<Object>> listBodyPoint;
    Ref<AudioSource> takeDamageVoiceAudioSource;
    std::vector<std::shared_ptr<AudioClip>> listTakeDamageVoiceSfx;
    /// Its first material is the felt.
    Ref<MeshRenderer> renderer;

    float MaxHp() const { return maxHp; }
    float CurrentHp() const { return currentHp; }
    const std::vector<Ref<Object>>& ListBodyPoint() const { return listBodyPoint; }
    Ref<Object> GetRandomBodyPoint() const;

    /// Never takes him below 0.
    void TakeDamage(float damage) override;
    /// Puts every joint back as it was when he was created.
    void ResetJoints();
    void ResetDamage() { currentHp = maxHp; }
    /// Both of those.
    void ResetState();
    void Teleport(Vec3 position);
    void SetColor(Color color);

private:
    /// A joint and its first local pose.
    struct JointData {
        Ref<Joint> joint;
        Vec3 pos;
        Vec3 rot;
        Vec3 scale;
    };

    void OnCreate() override { InitJointsData(); }
    void InitJointsData();
    void PlayTakeDamageVoiceSfx();

    std::vector<JointData> listJointData;
    float lastTimePlayTakeDamageSfx = 0;
};

}
