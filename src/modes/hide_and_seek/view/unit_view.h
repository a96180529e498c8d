#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "modes/hide_and_seek/enemy/behaviour_graph.h"
#include "modes/hide_and_seek/unit_body.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko {
class Animator;
class CapsuleCollider;
class Drawable;
class MeshRenderer;
class NavMeshAgent;
struct Material;
}

namespace bonko::HideAndSeek {

class CircleRadarView;
class RadarView;

/// A character of a level: its body, animation, navigation agent and sight, for the player or for the AI.
class UnitView : public Component, public UnitBody {
public:
    Ref<Animator> _animator;
    Ref<RadarView> _radar;
    Ref<CircleRadarView> _circleRadar;
    Ref<MeshRenderer> _meshRenderer;
    /// Further things drawn with the body, such as its shadow.
    std::vector<Ref<Drawable>> listSubRenderer;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<NavMeshAgent> MeshAgent;
    Ref<Object> playerMark;
    std::shared_ptr<AudioAsset> catchSfx, rescueSfx, footStepSfx;
    /// What its outline is drawn with, as the mode gives it.
    std::vector<std::shared_ptr<Material>> outlineMaterials;
    /// The unit's behaviour; made by the template.
    std::unique_ptr<Enemy::BehaviourGraph> _enemyBehaviour;

    Vec2 Position() const override;
    void SetPosition(Vec2 position) override;
    float Rotation() const override;
    void SetRotation(float yaw) override;
    AnimationType Animation() const override { return _animationType; }
    void PlayAnimation(AnimationType type) override;
    bool IsVictim() const override { return _isVictim; }
    void WalkTo(Vec3 destination) override;
    bool HasArrived() const override;
    void StopWalking() override;
    void SetAgentMotion(float speed, float angularSpeed, float acceleration) override;
    void MeshAgent_SetEnable(bool enabled) override;
    void SetVictim(bool isVictim) override;
    void SetAI(bool isAI) override;
    bool IsVissible() const override { return _isVissible; }
    void SetVissible(bool visible) override;
    void SetName(std::string_view name) override;
    bool IsPlayer() const override { return isPlayer; }
    void SetPlayer(bool player) override;
    void Die() override;
    UnitBody* SeenVictim() override;
    Enemy::BehaviourGraph& Behaviour() override { return *_enemyBehaviour; }
    void SetOutlined(bool outlined) override { SetOutline(outlined ? outlineMaterials : decltype(outlineMaterials){}); }
    void PlayCatchSfx() override;
    void PlayRescueSfx() override;

    /// Hands the animation over to another machine, which goes on in every layer where this one was; the old one's
    /// object is switched off.
    void SwitchAnimator(const Ref<Animator>& newAnimator);
    /// The body's own material followed by these.
    void SetOutline(const std::vector<std::shared_ptr<Material>>& materials);
    void MeshAgent_SetAvoidancePriority(int value);
    float Radius() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The pooled source outlives the unit: a loop left playing would go on in the next scene.
    void OnDisable() override { StopFootsteps(); }
    void SoundFootsteps();
    void StopFootsteps();

    AnimationType _animationType = AnimationType::Idle;
    bool _isVictim = false;
    bool _isVissible = true;
    bool isPlayer = false;
    bool isMoving = false;
    Vec3 lastPos{0};
    Ref<AudioSourceController> ascFootStepSfx;
    std::shared_ptr<Material> sharedMaterial;
};

}
