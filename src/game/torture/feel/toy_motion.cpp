/*
 * Both motions keep their own clocks and pose the model afresh each late update, so no error
 * builds up. A gun's pose comes from its age and a kick that runs from 1 to 0. A toy goes through
 * hand, flight and landing, chosen by what its weapon reports, and its clocks carry over from one
 * phase to the next.
 */
#include "game/torture/feel/toy_motion.h"

#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/ease.h"
#include "game/torture/weapons/throw_weapon.h"

namespace bonko::inline Thudley::inline WeaponSystem {
namespace {

constexpr float kPopInSeconds = 0.16f;
constexpr float kPopInFrom = 0.4f;

constexpr float kKickSeconds = 0.2f;
constexpr float kKickDegreesPerUnit = 260;
constexpr float kKickSquash = 2.5f;

/// A toy is small in the hand, close to the camera, and would be a speck by the time it lands.
constexpr float kHeldScale = 0.62f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kHeldSwayDegrees = 7;
constexpr float kHeldSwayRate = 7;

constexpr float kLandingSquash = 0.4f;
constexpr float kQuiverDegrees = 20;
constexpr float kQuiverDecay = 5;
constexpr float kQuiverRate = 32;
/// What is stuck shrinks away over the last moment of its life.
constexpr float kVanishSeconds = 0.25f;

float PopIn(float seconds)
{
    // The easing overshoots 1 on its way, and a clamped blend would cut off that bounce.
    return LerpUnclamped(kPopInFrom, 1.0f, Evaluate(Ease::OutBack, Clamp01(seconds / kPopInSeconds)));
}

Vec3 SquashedLengthwise(float amount)
{
    // What is lost in length is partly given back in width: 0.2 gives 1.1, 1.1 and 0.8. A negative
    // amount stretches instead.
    return {1 + amount / 2, 1 + amount / 2, 1 - amount};
}

}

void GunMotion::OnEnable()
{
    age = kick = 0;
}

void GunMotion::OnLateUpdate()
{
    // Squaring makes the kick snap back quickly and settle gently. A fresh kick with a recoil of
    // 0.05 tips the muzzle by 13 degrees and squashes the gun by 0.125.
    const float back = recoil * kick * kick;
    model->SetLocalPose({-kForward * back, Euler(-back * kKickDegreesPerUnit, 0, 0)});
    model->SetLocalScale(SquashedLengthwise(back * kKickSquash) * PopIn(age));
    age += Time::deltaTime();
    kick = MoveTowards(kick, 0, Time::deltaTime() / kKickSeconds);
}

void ThrowMotion::OnLateUpdate()
{
    trail->emitting = weapon->WasThrown() && !weapon->WasHited();
    if (!weapon->WasThrown())
        Hold();
    else if (!weapon->WasHited())
        Fly();
    else
        Land();
}

void ThrowMotion::Hold()
{
    // Time in flight while it is in the hand means that the toy has been thrown before and is in
    // use again. Clearing all three clocks replays the pop.
    if (flown > 0)
        held = flown = landed = 0;
    model->SetLocalEulerAngles(heldRotation + kForward * kHeldSwayDegrees * std::sin(held * kHeldSwayRate));
    model->SetLocalScale(kHeldScale * PopIn(held));
    held += Time::deltaTime();
}

void ThrowMotion::Fly()
{
    flown += Time::deltaTime();
    const float swell = Clamp01(flown / kSwellSeconds);
    // A toy that sticks loses its turn in the hand during the swell, because Land() poses it
    // without that turn.
    const Quat start = weapon->stickOnHit ? Slerp(Euler(heldRotation), kNoRotation, swell) : Euler(heldRotation);
    model->SetLocalRotation(Euler(tumble * flown) * start);
    model->SetLocalScale(Lerp(kHeldScale, 1.0f, swell));
}

void ThrowMotion::Land()
{
    // This clock runs on after landing: a toy that does not stick keeps tumbling without a break,
    // and the lifetime below counts from the throw.
    flown += Time::deltaTime();
    const float quiver = std::exp(-kQuiverDecay * landed) * std::cos(kQuiverRate * landed);
    if (weapon->stickOnHit)
        model->SetLocalEulerAngles(Vec3(1, 0.5f, 0) * kQuiverDegrees * quiver);
    else
        model->SetLocalRotation(Euler(tumble * flown) * Euler(heldRotation));
    // Stays 1 until the last quarter second, is 0.5 at 0.125 seconds before the end, and never
    // falls below 0.
    const float left = Clamp01((weapon->lifeTimeAfterThrow - flown) / kVanishSeconds);
    model->SetLocalScale(SquashedLengthwise(kLandingSquash * quiver) * left);
    landed += Time::deltaTime();
}

}
