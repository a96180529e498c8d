/*
 * Moves reward coins, removes short-lived objects and shakes the camera. The shake uses two
 * routines: Settle ends it and restores the place, while Rest spaces out the jolts that OnUpdate
 * makes.
 */
#include "modes/prototype/effects.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {
namespace {

constexpr float kCoinSeconds = 1.5f;
constexpr float kCoinTurnRate = 7;
constexpr float kCoinSpeed = 5;
/// Degrees a second.
constexpr float kCoinSpin = 1500;

}

void coinMove::OnFirstFrame()
{
    coinPoint = Scenes::FindWithTag(kCoinPointTag);
    const auto turn = [] { return static_cast<float>(Random().Range(0, 360)); };
    object().Rotate(Euler(turn(), turn(), turn()));
    coinObj = object().FindChild("coin");
    // At 5 units a second for 1.5 seconds, a coin travels about 7.5 units along its path.
    Destroy(object(), kCoinSeconds);
}

void coinMove::OnPhysicsStep()
{
    if (coinPoint) {
        const Vec3 ahead = coinPoint->position() - object().position();
        // Turning only part of the way each step bends the random starting direction into a curve
        // towards the counter.
        object().SetRotation(Slerp(object().rotation(), LookRotation(ahead), kCoinTurnRate * Time::kPhysicsStep));
    }
    object().Translate(object().forward() * kCoinSpeed * Time::kPhysicsStep);
    if (coinObj)
        coinObj->RotateLocal({0, kCoinSpin * Time::kPhysicsStep, 0});
}

void existTime::OnFirstFrame()
{
    Destroy(object(), eTime);
}

void cameraJump::camera_jump()
{
    // A call during a shake is ignored, or a jolted position would be saved as the resting place.
    if (cameraJumpDO)
        return;
    cameraJumpDO = true;
    positionTemp = object().localPosition();
    StartRoutine(Settle());
}

Routine cameraJump::Settle()
{
    co_await WaitSeconds{jumpLength};
    cameraJumpDO = false;
    object().SetLocalPosition(positionTemp);
}

void cameraJump::OnUpdate()
{
    if (!cameraJumpDO || !jumpDO)
        return;
    const Vec3 jolt{Random().Range(-strength, strength), Random().Range(-strength, strength), 0};
    // Measured from the saved place, so jolts never add up.
    object().SetLocalPosition(positionTemp + jolt);
    jumpDO = false;
    StartRoutine(Rest());
}

Routine cameraJump::Rest()
{
    co_await WaitSeconds{jumpCD};
    jumpDO = true;
}

}
