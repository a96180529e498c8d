/*
 * Carries out on engine objects what the match asks of a unit: its pose, animation, walking, role,
 * visibility and sounds. A missing agent, animator, radar or renderer is passed over. The role
 * sets the layer and both radars together, so code that changes the role must settle the radars
 * afterwards, as Die does. Footsteps are checked on each update and use one looping source, held
 * until the player's unit stands still, is disabled or is no longer the player's.
 */
#include "modes/hide_and_seek/view/unit_view.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modes/hide_and_seek/view/layers.h"
#include "modes/hide_and_seek/view/radar_view.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko::HideAndSeek {

namespace {

constexpr std::string_view StateOf(AnimationType type)
{
    switch (type) {
    case AnimationType::Walk: return "Walk";
    case AnimationType::Died: return "Died";
    default: return "Idle";
    }
}

}

void UnitView::OnCreate()
{
    if (_enemyBehaviour)
        _enemyBehaviour->enabled = false;
    if (_meshRenderer && !_meshRenderer->sharedMaterials.empty())
        sharedMaterial = _meshRenderer->sharedMaterials.front();
}

Vec2 UnitView::Position() const
{
    const Vec3 at = object().position();
    return {at.x, at.z};
}

void UnitView::SetPosition(Vec2 position)
{
    // The second coordinate is world z, matching Position; the height is put at 0.
    object().SetPosition({position.x, 0, position.y});
}

float UnitView::Rotation() const
{
    return object().localEulerAngles().y;
}

void UnitView::SetRotation(float yaw)
{
    object().SetLocalEulerAngles({0, yaw, 0});
}

void UnitView::PlayAnimation(AnimationType type)
{
    // Asking again for the running animation does not restart it. The type starts as Idle, so a
    // first request for Idle plays nothing.
    if (type == _animationType)
        return;
    _animationType = type;
    if (!_animator)
        return;
    _animator->Play(StateOf(type));
    if (_animator->HasState(StateOf(type), 1))
        _animator->Play(StateOf(type), 1);
    _animator->Evaluate(0);
}

// The new animator must exist and differ from the current one, whose object is switched off at the
// end. It is asked to play a state for each layer the old one has.
void UnitView::SwitchAnimator(const Ref<Animator>& newAnimator)
{
    newAnimator->object().SetActive(true);
    if (_animator) {
        for (int layer = 0; layer < _animator->layerCount(); ++layer) {
            const AnimatorStateInfo playing = _animator->currentState(layer);
            newAnimator->Play(playing.name, layer, playing.normalizedTime);
        }
        _animator->object().SetActive(false);
    }
    _animator = newAnimator;
}

void UnitView::WalkTo(Vec3 destination)
{
    if (!MeshAgent)
        return;
    MeshAgent->isStopped = false;
    MeshAgent->SetDestination(destination);
}

bool UnitView::HasArrived() const
{
    // A unit without an agent counts as arrived, so nothing waits for it forever. While a path is
    // pending the unit has not arrived, whatever the remaining distance says.
    return !MeshAgent || (!MeshAgent->pathPending() && MeshAgent->remainingDistance() <= 0);
}

void UnitView::StopWalking()
{
    if (MeshAgent)
        MeshAgent->isStopped = true;
}

void UnitView::SetAgentMotion(float speed, float angularSpeed, float acceleration)
{
    if (!MeshAgent)
        return;
    MeshAgent->speed = speed;
    MeshAgent->angularSpeed = angularSpeed;
    MeshAgent->acceleration = acceleration;
}

void UnitView::MeshAgent_SetEnable(bool enabled)
{
    if (MeshAgent)
        MeshAgent->SetEnabled(enabled);
}

void UnitView::MeshAgent_SetAvoidancePriority(int value)
{
    if (MeshAgent)
        MeshAgent->avoidancePriority = value;
}

void UnitView::SetVictim(bool isVictim)
{
    _isVictim = isVictim;
    // Sight and catching look for colliders by layer, so the whole tree changes layer and not just
    // the root.
    object().ForEachInTree([layer = Utils::LayerUtils::GetVictimLayer(isVictim)](Object& part) { part.layer = layer; });
    if (_radar)
        _radar->object().SetActive(!isVictim);
    if (_circleRadar)
        _circleRadar->object().SetActive(!isVictim);
}

void UnitView::SetAI(bool isAI)
{
    if (_enemyBehaviour)
        _enemyBehaviour->enabled = isAI;
}

void UnitView::SetVissible(bool visible)
{
    _isVissible = visible;
    if (_meshRenderer)
        _meshRenderer->SetEnabled(visible);
    for (const Ref<Drawable>& renderer : listSubRenderer)
        if (renderer)
            renderer->SetEnabled(visible);
}

void UnitView::SetName(std::string_view name)
{
    object().name = std::string(name);
}

void UnitView::SetPlayer(bool player)
{
    isPlayer = player;
    if (playerMark)
        playerMark->SetActive(player);
}

void UnitView::Die()
{
    PlayAnimation(AnimationType::Died);
    SetVissible(true);
    if (_enemyBehaviour)
        _enemyBehaviour->enabled = false;
    // Takes the body off the hider layer, so that seekers no longer find it, but also switches the
    // radars on. The lines below turn them off again and must stay after this call.
    SetVictim(false);
    if (_radar)
        _radar->object().SetActive(false);
    if (_circleRadar)
        _circleRadar->object().SetActive(false);
}

UnitBody* UnitView::SeenVictim()
{
    if (_isVictim)
        return nullptr;
    Ref<Collider> seen;
    if (_radar && _radar->object().activeInHierarchy())
        seen = _radar->GetSeenVictim();
    // The circle is asked only when the cone saw nothing.
    if (!seen && _circleRadar && _circleRadar->object().activeInHierarchy())
        seen = _circleRadar->GetSeenVictim();
    if (!seen)
        return nullptr;
    const Ref<UnitView> unit = seen->object().GetInParent<UnitView>();
    return unit ? unit.get() : nullptr;
}

void UnitView::SetOutline(const std::vector<std::shared_ptr<Material>>& materials)
{
    if (!_meshRenderer || !sharedMaterial)
        return;
    // Drops an earlier outline and makes sure there is a first slot to write to. With two outline
    // materials the list has three entries; with none it goes back to the body's own.
    _meshRenderer->sharedMaterials.resize(1);
    _meshRenderer->sharedMaterials.front() = sharedMaterial;
    _meshRenderer->sharedMaterials.insert(_meshRenderer->sharedMaterials.end(), materials.begin(), materials.end());
}

void UnitView::PlayCatchSfx()
{
    PlayIfSet(catchSfx);
}

void UnitView::PlayRescueSfx()
{
    PlayIfSet(rescueSfx);
}

float UnitView::Radius() const
{
    return _capsuleCollider ? _capsuleCollider->radius() : 0;
}

void UnitView::OnUpdate()
{
    if (isPlayer)
        SoundFootsteps();
    else
        StopFootsteps();
}

void UnitView::SoundFootsteps()
{
    const Vec3 at = object().position();
    isMoving = glm::distance(at, lastPos) > 1e-5f;
    lastPos = at;
    // The held source keeps a second loop from starting on each frame of a walk. If Play gives
    // none, the next moving frame tries again.
    if (isMoving && !ascFootStepSfx && footStepSfx) {
        ascFootStepSfx = Play(footStepSfx);
        if (ascFootStepSfx)
            ascFootStepSfx->SetLoop(true);
    } else if (!isMoving) {
        StopFootsteps();
    }
}

void UnitView::StopFootsteps()
{
    if (ascFootStepSfx)
        ascFootStepSfx->Stop();
    // Forgetting the source lets the next walk start a new one, and keeps later calls, which come
    // on each update for other units, from stopping it again.
    ascFootStepSfx = {};
}

}
