/*
 * Turns race events into gradual changes of the camera rig. The event calls only store blends,
 * flags and timers, and Step later applies them to the body and noise it is given. The finish
 * blend takes over the offset from the flight and landing blend.
 */
#include "modes/tube_race/camera_framing.h"

#include <algorithm>

namespace bonko::TubeRace {
namespace {

constexpr float kBlendSeconds = 3;
constexpr float kFinishBlendSeconds = 1;
constexpr float kTakeOffDelay = 0.3f;
constexpr float kYawFallSeconds = 0.4f;
constexpr float kLandedYawDamping = 1.5f;

}

bool CameraManagement::Blend::Step(float dt, Vec3& offset)
{
    if (delay > 0) {
        delay -= dt;
        if (delay > 0)
            return false;
    }
    if (t >= 1) {
        offset = target;
        return true;
    }
    t += dt / duration;
    // Starts from the current offset, not the first one, so the pull compounds: with t at 0.1 and
    // then 0.2, 0.9 * 0.8 = 72% of the way is left. The call after t reaches 1 sets the target
    // exactly.
    offset = Lerp(offset, target, t);
    return false;
}

void CameraManagement::PlayerFlyLand(bool fly)
{
    blur = !fly;
    if (fly) {
        flyLand = Blend{.target = kFlyingOffset, .delay = kTakeOffDelay, .duration = kBlendSeconds};
        yawFall = 0.0f;
    } else {
        flyLand = Blend{.target = kOnTrackOffset, .delay = 0, .duration = kBlendSeconds};
        // Only a note for Step, since the damping belongs to the body passed in there.
        landingYaw = true;
    }
}

void CameraManagement::ShakeCamera(float intensity, float time)
{
    pendingGain = intensity;
    shakes.push_back(time);
}

void CameraManagement::RaceFinish(Vec3 offset, float startDelay)
{
    finish = Blend{.target = offset, .delay = 0, .duration = kFinishBlendSeconds};
    // Kept apart from the blend's own delay, because its end must also drop the other blend and
    // the blur.
    finishDelay = startDelay;
    finishPending = true;
}

void CameraManagement::StepFinish(float dt, Vec3& offset)
{
    if (finishPending) {
        finishDelay -= dt;
        if (finishDelay > 0)
            return;
        finishPending = false;
        // Otherwise two blends would pull the same offset towards different targets.
        flyLand.reset();
        blur = false;
    }
    if (finish->Step(dt, offset))
        finish.reset();
}

void CameraManagement::Step(float dt, CameraRig::Body& body, CameraRig::Noise& noise)
{
    if (landingYaw) {
        body.yawDamping = kLandedYawDamping;
        landingYaw = false;
    }
    if (yawFall) {
        // The damping falls to nothing within 0.4 s of a take-off, so the camera swings round with the turns.
        *yawFall += dt / kYawFallSeconds;
        body.yawDamping = Lerp(body.yawDamping, 0.0f, *yawFall);
        if (*yawFall >= 1)
            yawFall.reset();
    }
    if (flyLand && flyLand->Step(dt, body.followOffset))
        flyLand.reset();
    if (finish)
        StepFinish(dt, body.followOffset);

    if (pendingGain) {
        noise.amplitudeGain = *pendingGain;
        pendingGain.reset();
    }
    for (float& left : shakes)
        left -= dt;
    const auto ended = std::remove_if(shakes.begin(), shakes.end(), [](float left) { return left < 0; });
    // Checked before the erase, which invalidates the iterator.
    if (ended != shakes.end())
        noise.amplitudeGain = 0;
    shakes.erase(ended, shakes.end());
}

}
