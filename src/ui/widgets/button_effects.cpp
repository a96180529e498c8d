/*
 * Gives buttons a press scale, sounds and a repeating shake, killing the running tween before a
 * new one starts so that two never drive the same object.
 */
#include "ui/widgets/button_effects.h"

#include "engine/core/object.h"

namespace bonko {

namespace {
constexpr float kRestSeconds = 1;
constexpr float kShakeSeconds = 1;
constexpr float kShakeDegrees = 10;
constexpr tween::Punch kShake{.swings = 20, .elasticity = 1};
}

void ButtonClickEffect_Scale::OnPointerDown(const PointerEvent&)
{
    ScaleTo(pointerDownScale);
    PlayIfSet(clickSfx);
}

void ButtonClickEffect_Scale::ScaleTo(float scale)
{
    currentTween.Kill();
    currentTween = tween::Scale(object(), scale, scaleDuration).SetEase(Ease::Linear).Unscaled();
}

void SoundEffectUI::ModuleData::Play() const
{
    if (m_turnOn)
        AudioAssetExtension::Play(audioAsset);
}

void ShakeButtonEffect::PlayEffect()
{
    shakeTween.Kill();
    // A killed shake can stop in mid-swing, and the next would then swing around that tilt.
    shakeTransform->SetEulerAngles(Vec3(0));
    // One cycle is a second of rest and a second of shaking.
    shakeTween = tween::Sequence(this)
                     .AppendInterval(kRestSeconds)
                     .Append(tween::PunchRotation(shakeTransform, {0, 0, kShakeDegrees}, kShakeSeconds, kShake))
                     .SetLoops(Tween::kForever);
}

}
