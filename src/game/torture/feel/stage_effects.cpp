/*
 * Weapon hits and the burst both feed one shake value, which is handed to the camera rig and fades
 * by itself. The platform follows its rider's drawn position, and starts a dying bob when the
 * rider is switched off.
 */
#include "game/torture/feel/stage_effects.h"

#include "engine/animation/camera_rig.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "framework/streams/global_stream.h"
#include "game/torture/torture_mode.h"

namespace bonko::inline Thudley {
namespace {

/// A hit of this much damage shakes as hard as a hit can.
constexpr float kHeaviestDamage = 5;
constexpr float kHeaviestHitShake = 0.7f;
constexpr float kShakeDecay = 7;

constexpr float kBobHeight = 0.22f;
constexpr float kBobDecay = 3;
constexpr float kBobRate = 20;

}

void HitShake::Jolt(float strength)
{
    shake = std::max(shake, strength);
    // A hit of 2 damage gives 0.28 and a light tap; from 5 damage on it gives 0.7 and a heavy one,
    // as does the burst with 1.
    Device::PlayHaptic(strength < kHeaviestHitShake ? Haptic::LightImpact : Haptic::HeavyImpact);
}

void HitShake::OnCreate()
{
    GlobalStream::Thudley::OnWeaponHit().SubscribeUntilDestroy(
        [this](const OnWeaponHitData& hit) { Jolt(kHeaviestHitShake * Clamp01(hit.damage / kHeaviestDamage)); }, this);
}

void HitShake::OnUpdate()
{
    rig->noise.amplitudeGain = shake;
    // The exponential makes the fade independent of the frame rate.
    shake *= std::exp(-kShakeDecay * Time::deltaTime());
}

void BurstBang::OnEnable()
{
    shake->Jolt(1);
    Play(burstSfx);
}

void SpringLift::OnLateUpdate()
{
    // Held at 0 while he is there, where the sine is 0 too, so the bob sets in without a jump.
    secondsEmpty = rider->activeSelf() ? 0 : secondsEmpty + Time::deltaTime();
    const float bob = -kBobHeight * std::exp(-kBobDecay * secondsEmpty) * std::sin(kBobRate * secondsEmpty);
    object().SetPosition(rider->drawPosition() + kUp * bob);

    // The exchange stores the new state and returns the old, so the sound plays once per rise.
    // Starting as risen keeps the first frame silent.
    const bool wasRisen = std::exchange(risen, rider->position().y > TortureMode::characterHidePos.y);
    if (risen && !wasRisen)
        Play(riseSfx);
}

}
