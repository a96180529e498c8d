/*
 * Turns named states into cross-fades on one animator with a base, a face and a voice layer, and
 * reports whether a state has played through. Base calls only change the state, while most face
 * and voice calls also fade their layer's weight, each layer through a tween of its own. The
 * glasses have a second animator, which is switched on for the knock and off again once they are
 * reset.
 */
#include "game/character/bonko_animation.h"

#include "engine/animation/animator.h"
#include "framework/util/animator_extension.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr float kSlowFade = 0.5f;
constexpr float kVoiceFadeIn = 0.25f;
// Passed to CrossFade, not CrossFadeInFixedTime, so unlike the two above it is not in seconds.
constexpr float kGlassFadeFraction = 0.25f;

}

void BonkoAnimation::CrossFadeInFixedTime(int layer, std::string_view stateName, float transitionDuration)
{
    animator->CrossFadeInFixedTime(stateName, transitionDuration, layer);
}

bool BonkoAnimation::IsAnimationFinished(int layer, std::string_view stateName, float finishAtNormalizedTime)
{
    return AnimatorExtension::IsAnimationFinished(*animator, layer, stateName, finishAtNormalizedTime);
}

void BonkoAnimation::DoLayerWeight(Tween& running, int layer, float weight, float duration)
{
    // Kill the old fade before its handle is overwritten, or both would go on writing the same
    // layer's weight.
    running.Kill();
    running = AnimatorExtension::DoLayerWeight(*animator, layer, weight, duration);
}

void BonkoAnimation::DoLayerWeight_Face(float weight, float duration)
{
    DoLayerWeight(tweenLayerWeight_Face, animLayer_Face, weight, duration);
}

void BonkoAnimation::DoLayerWeight_Voice(float weight, float duration)
{
    DoLayerWeight(tweenLayerWeight_Voice, animLayer_Voice, weight, duration);
}

void BonkoAnimation::Idle()
{
    CrossFadeInFixedTime(animLayer_Base, "idle");
}

void BonkoAnimation::Sleep()
{
    CrossFadeInFixedTime(animLayer_Base, "sleep");
}

void BonkoAnimation::Suffer()
{
    CrossFadeInFixedTime(animLayer_Base, "suffer");
}

bool BonkoAnimation::IsSufferFinished()
{
    return IsAnimationFinished(animLayer_Base, "suffer", 1);
}

void BonkoAnimation::StandUp()
{
    CrossFadeInFixedTime(animLayer_Base, "stand_up", kSlowFade);
}

bool BonkoAnimation::IsStandUpFinished()
{
    return IsAnimationFinished(animLayer_Base, "stand_up", 1);
}

void BonkoAnimation::Die()
{
    CrossFadeInFixedTime(animLayer_Base, "die");
}

bool BonkoAnimation::IsDieFinished()
{
    return IsAnimationFinished(animLayer_Base, "die", 1);
}

void BonkoAnimation::RevertDie()
{
    // Cuts to the first frame without a blend. BonkoRevertDie calls this just after showing the
    // body again, and a fade would mix in whatever state the animator held.
    animator->Play("revert_die", animLayer_Base, 0.0f);
}

bool BonkoAnimation::IsRevertDieFinished()
{
    return IsAnimationFinished(animLayer_Base, "revert_die", 1);
}

void BonkoAnimation::NoEat()
{
    DoLayerWeight_Face(0, kQuickFade);
    CrossFadeInFixedTime(animLayer_Face, "no_eat");
}

void BonkoAnimation::WaitEat()
{
    DoLayerWeight_Face(1, kQuickFade);
    CrossFadeInFixedTime(animLayer_Face, "wait_eat");
}

void BonkoAnimation::Eat()
{
    DoLayerWeight_Face(1, kQuickFade);
    CrossFadeInFixedTime(animLayer_Face, "eat");
}

void BonkoAnimation::Refuse()
{
    CrossFadeInFixedTime(animLayer_Face, "refuse");
}

bool BonkoAnimation::IsRefuseFinished()
{
    return IsAnimationFinished(animLayer_Face, "refuse", 1);
}

void BonkoAnimation::NoListen()
{
    // The layer fades out over 0.5 s but comes in over 0.25 s in Listen and Talk.
    DoLayerWeight_Voice(0, kSlowFade);
    CrossFadeInFixedTime(animLayer_Voice, "no_listen", kSlowFade);
}

void BonkoAnimation::Listen()
{
    DoLayerWeight_Voice(1, kVoiceFadeIn);
    CrossFadeInFixedTime(animLayer_Voice, "listen");
}

void BonkoAnimation::Talk()
{
    DoLayerWeight_Voice(1, kVoiceFadeIn);
    CrossFadeInFixedTime(animLayer_Voice, "talk", kSlowFade);
}

void BonkoAnimation::Glass_Die()
{
    glassAnimator->SetEnabled(true);
    glassAnimator->CrossFade("die", kGlassFadeFraction);
}

void BonkoAnimation::Glass_Normal()
{
    glassAnimator->Play("die", 0, 0.0f);
    // Applies the first frame of "die" at once, without advancing time. It has to come before the
    // animator is disabled, which would otherwise leave the glasses askew.
    glassAnimator->Evaluate(0);
    glassAnimator->SetEnabled(false);
}

}
