/*
 * Moves the rocket in fixed physics steps from the speeds that the mode and the steering set
 * between them, and derives its lean from the step it really made. A freeze stops both movement
 * and lean.
 */
#include "modes/race/rocket_bonko.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

Vec3 RocketBonko::Position() const
{
    return rigidbody->position();
}

void RocketBonko::OnPhysicsStep()
{
    if (isFreeze)
        return;
    const float dt = Time::kPhysicsStep;
    const Vec3 from = rigidbody->position();
    const float halfRange = moveHorizontalRange / 2;
    // Clamped to half the range either side, 4.5 by default. The lean below uses the clamped step,
    // so a rocket held against the edge straightens up.
    const Vec3 to{std::clamp(from.x + rightwardSpeed * dt, -halfRange, halfRange), flyHeight,
                  from.z + forwardSpeed * dt};
    rigidbody->MovePosition(to);

    // How far the step turns from straight ahead: 0 hard left, 1 hard right.
    const float angle = SignedAngle(kForward, to - from, kUp);
    // A step 45 degrees to the right gives t = 0.75, hence by default a yaw target of 15 and a
    // roll target of 7.5.
    const float t = Clamp01((angle + 90) / 180);
    const float yawTarget = Lerp(-maxRotateYAngleRange / 2, maxRotateYAngleRange / 2, t);
    yAngleSmooth = Lerp(yAngleSmooth, yawTarget, rotateYSpeed * dt);
    const float rollTarget = Lerp(-maxRotateZAngleRange / 2, maxRotateZAngleRange / 2, t);
    zAngleSmooth = SmoothDamp(zAngleSmooth, rollTarget, zAngleSmoothDampVel, rotateZSpeed * dt, dt);
    rigidbody->MoveRotation(Euler(0, yAngleSmooth, zAngleSmooth));
}

void RocketBonko::ResetState()
{
    modelPlaceholder->SetActive(true);
}

void RocketBonko::SetActiveDevilMode(bool active)
{
    TintFelt(*characterRenderer, active);
}

void RocketBonko::Explosion()
{
    modelPlaceholder->SetActive(false);
    explosionVfx->Play();
}

}
