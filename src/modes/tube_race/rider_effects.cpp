#include "modes/tube_race/rider_effects.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"
#include "modes/tube_race/follower.h"

namespace bonko::TubeRace {
namespace {

constexpr float kWingSeconds = 0.5f;
/// The wings' trails start this long after the wings begin to open, in real time, once they are nearly out.
constexpr float kWingTrailDelay = 0.4f;
/// Folded, the wings lie along the tube's sides.
constexpr float kFoldedYaw = 90;
constexpr float kSparkDeviation = 0.6f;
/// Within this of the cap the streaks show.
constexpr float kAtCap = 0.1f;

void Toggle(const Ref<ParticleSystem>& effect, bool on)
{
    if (!effect)
        return;
    if (on && !effect->isEmitting())
        effect->Play();
    else if (!on && effect->isEmitting())
        effect->Stop();
}

void Emit(const Ref<TrailRenderer>& trail, bool on)
{
    if (trail)
        trail->emitting = on;
}

void Turn(const Ref<Object>& wing, float yaw)
{
    if (wing)
        tween::LocalRotate(wing, {0, yaw, 0}, kWingSeconds);
}

}

void RiderEffects::WingActivity(bool open)
{
    wingsOpen = open;
    Turn(WingLeft, open ? 0 : -kFoldedYaw);
    Turn(WingRight, open ? 0 : kFoldedYaw);
    if (!open) {
        Emit(leftWingTrail, false);
        Emit(RightWingTrail, false);
        return;
    }
    tween::Delay(this, kWingTrailDelay, [this] {
        // Folded again meanwhile, they stay dark.
        Emit(leftWingTrail, wingsOpen);
        Emit(RightWingTrail, wingsOpen);
    }).Unscaled();
}

void RiderEffects::FlashDropspark(float seconds)
{
    if (!dropspark)
        return;
    dropspark->Play();
    tween::Delay(this, seconds, [spark = dropspark] {
        if (spark)
            spark->Stop();
    }).Unscaled();
}

void RiderEffects::OnFirstFrame()
{
    if (WingLeft)
        WingLeft->SetLocalRotation(Euler(0, -kFoldedYaw, 0));
    if (WingRight)
        WingRight->SetLocalRotation(Euler(0, kFoldedYaw, 0));
    Emit(leftWingTrail, false);
    Emit(RightWingTrail, false);
    if (animator)
        animator->Play("ride");
}

void RiderEffects::TakeOff()
{
    WingActivity(true);
    Emit(backLight1, false);
    Emit(backLight2, false);
    Toggle(spark, false);
    if (animator)
        animator->CrossFadeInFixedTime("flail", 0.15f);
}

void RiderEffects::Land()
{
    WingActivity(false);
    Emit(backLight1, true);
    Emit(backLight2, true);
    if (dust)
        dust->Play();
    if (dropspark)
        dropspark->Play();
    if (animator)
        animator->CrossFadeInFixedTime("ride", 0.2f);
}

void RiderEffects::OnLateUpdate()
{
    if (!follower)
        return;
    const Motion& motion = follower->motion;
    if (motion.onPath == flying) {
        flying = !motion.onPath;
        flying ? TakeOff() : Land();
    }
    if (warpEffect) {
        // A take-off and the finish put the streaks out; only the ride on the track lights them again, and only
        // before the line, where the parked vehicle keeps its finishing speed as its cap.
        if (flying || motion.isfinish)
            warpEffect->SetActive(false);
        else if (motion.speed > motion.MaxSpeed - kAtCap && motion.isStart)
            warpEffect->SetActive(true);
        else if (motion.speed < motion.MaxSpeed - kAtCap)
            warpEffect->SetActive(false);
    }
    Toggle(spark, !flying && motion.isStart && std::abs(motion.deviation) > kSparkDeviation);
    // A wrecked vehicle's follower is switched off with its boost still on the books: its flame goes out. A rear
    // bump's flame outlasts its speed factor.
    Toggle(nos, follower->enabled() && (motion.landBoost || follower->temporaryEffects().boosting()));
    // A bump flashes once as it begins.
    const bool bumped = !motion.deviationModifAuthorization || motion.speedMultiplicator > 1;
    if (bumped && !wasBumped && dropspark)
        dropspark->Play();
    wasBumped = bumped;
}

}
