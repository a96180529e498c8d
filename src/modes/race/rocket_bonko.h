#pragma once

#include "modes/common/run_character.h"

namespace bonko {
class MeshRenderer;
class ParticleSystem;
}

namespace bonko::inline GameModeSystem::inline RaceSystem {

/// Bonko on his rocket: flies forward at a set speed at a fixed height, slides sideways within a range, and leans
/// into his slides. Moves in the physics step.
class RocketBonko : public RunCharacter {
public:
    /// The visible model, hidden while he is in pieces.
    Ref<Object> modelPlaceholder;
    /// Units a second.
    float forwardSpeed = 5;
    /// Degrees, the whole swing from left to right.
    float maxRotateYAngleRange = 60;
    float maxRotateZAngleRange = 30;
    float rotateYSpeed = 5;
    float rotateZSpeed = 5;
    /// The width he may slide over, centred on x = 0.
    float moveHorizontalRange = 9;
    float flyHeight = 1;
    /// Its first material is the felt.
    Ref<MeshRenderer> characterRenderer;
    Ref<ParticleSystem> explosionVfx;
    /// Units a second, to the right; set by the steering.
    float rightwardSpeed = 0;

    Vec3 Position() const;
    float ForwardSpeed() const { return forwardSpeed; }
    void SetForwardSpeed(float speed) { forwardSpeed = speed; }
    float MoveHorizontalRange() const { return moveHorizontalRange; }
    float FlyHeight() const { return flyHeight; }

    /// Shows the model again after an explosion.
    void ResetState();
    void SetActiveDevilMode(bool active);
    void Explosion();
    void MoveRightward(float speed) { rightwardSpeed = speed; }

private:
    void OnPhysicsStep() override;

    float yAngleSmooth = 0;
    float zAngleSmooth = 0;
    float zAngleSmoothDampVel = 0;
};

}
