#pragma once

#include <string_view>

#include "base/math.h"

namespace bonko::HideAndSeek {

namespace Enemy {
class BehaviourGraph;
}

enum class AnimationType { Idle = 0, Walk = 1, Died = 2 };

/// What the mode's logic needs of a unit in the level: its ground placement, its animation and its navigation
/// agent. The unit's view implements it over the engine; tests over plain fields.
class UnitBody {
public:
    virtual ~UnitBody() = default;

    /// World (x, z); setting it puts the unit on the ground (height 0).
    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    /// Yaw in degrees.
    virtual float Rotation() const = 0;
    virtual void SetRotation(float yaw) = 0;

    virtual AnimationType Animation() const = 0;
    /// Nothing when that animation plays already.
    virtual void PlayAnimation(AnimationType type) = 0;
    virtual bool IsVictim() const = 0;

    /// Starts the agent toward a world point.
    virtual void WalkTo(Vec3 destination) = 0;
    /// No path is being computed and none of it remains.
    virtual bool HasArrived() const = 0;
    virtual void StopWalking() = 0;
    virtual void SetAgentMotion(float speed, float angularSpeed, float acceleration) = 0;
    virtual void MeshAgent_SetEnable(bool enabled) = 0;

    /// A victim hides (layer "Victim"); any other unit seeks with its view cone and catch circle.
    virtual void SetVictim(bool isVictim) = 0;
    /// Runs or stops the behaviour graph.
    virtual void SetAI(bool isAI) = 0;
    virtual bool IsVissible() const = 0;
    virtual void SetVissible(bool visible) = 0;
    virtual void SetName(std::string_view name) = 0;
    /// The player's unit wears a mark and sounds its footsteps.
    virtual bool IsPlayer() const = 0;
    virtual void SetPlayer(bool isPlayer) = 0;
    /// Caught: plays "Died", shows itself, stops its graph and neither sees nor can be caught again.
    virtual void Die() = 0;
    /// The hider that this seeker sees now, or none; none for a victim.
    virtual UnitBody* SeenVictim() = 0;
    virtual Enemy::BehaviourGraph& Behaviour() = 0;
    /// The player's unit is drawn outlined; an AI unit is not.
    virtual void SetOutlined(bool /*outlined*/) {}
    /// The sounds of being caught and of being freed.
    virtual void PlayCatchSfx() {}
    virtual void PlayRescueSfx() {}
};

}
