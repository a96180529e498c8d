/*
 * Runs the flight in the physics step: it carries the body forward, tumbles it, adds the extra
 * gravity and spends a pending hop request.
 */
#include "modes/flappy/flappy_bonko.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline CharacterSystem {

void FlappyBonko::OnPhysicsStep()
{
    if (isFreeze) {
        wantJump = false;
        return;
    }
    const float dt = Time::kPhysicsStep;
    rigidbody->MovePosition(rigidbody->position() + kForward * flySpeed * dt);
    rigidbody->MoveRotation(object().rotation() * AngleAxis(rotateSpeed * dt, kRight));
    // Adds what gravityScale asks beyond one gravity: a scale of 2 adds one more, a scale of 1
    // adds nothing.
    rigidbody->AddForce(kGravity * (gravityScale - 1), ForceMode::Acceleration);
    if (!std::exchange(wantJump, false))
        return;
    // Clears the fall first, so a hop starts at jumpForce however fast he was dropping.
    rigidbody->SetVelocity(Vec3(0));
    rigidbody->AddForce(kUp * jumpForce, ForceMode::VelocityChange);
    PlayIfSet(flappingSfx);
}

void FlappyBonko::SetActiveDevilMode(bool active)
{
    TintFelt(*renderer, active);
}

}
