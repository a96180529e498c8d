/*
 * Compares the player's motion with what was last seen and passes each change to the framing: a
 * take-off or landing, and the finish once. The framing is stepped after that, so a change counts
 * in the same frame, and its motion blur flag is then copied to the effect.
 */
#include "modes/tube_race/race_camera.h"

#include "engine/animation/camera_rig.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/motion_blur.h"
#include "modes/tube_race/path_follower.h"

namespace bonko::TubeRace {
namespace {

/// A landing bumps the picture.
constexpr float kLandingShake = 2;
constexpr float kLandingShakeSeconds = 0.2f;

}

void RaceCamera::ShakeCamera(float intensity, float time)
{
    if (player && player->motion.isfinish)
        return;
    management.ShakeCamera(intensity, time);
}

void RaceCamera::OnFirstFrame()
{
    if (camera) {
        camera->farClipPlane = CameraManagement::kFarClipPlane;
        camera->fieldOfView = CameraManagement::kFieldOfView;
    }
}

void RaceCamera::OnLateUpdate()
{
    if (!rig)
        return;
    if (player) {
        const Motion& motion = player->motion;
        if (motion.onPath != wasOnPath) {
            // Remembered so that one change is reported once; it starts true, so a vehicle that
            // begins on the path causes no landing shake.
            wasOnPath = motion.onPath;
            management.PlayerFlyLand(!motion.onPath);
            if (motion.onPath)
                ShakeCamera(kLandingShake, kLandingShakeSeconds);
        }
        if (motion.isfinish && !finishSeen) {
            finishSeen = true;
            management.RaceFinish(CameraManagement::kFinishOffset, 0);
        }
    }
    management.Step(Time::deltaTime(), rig->body, rig->noise);
    if (motionBlurEffect)
        motionBlurEffect->SetEnabled(management.motionBlur());
}

}
