/*
 * Watches an animator's layer until a given state has played far enough, and fades layer weights.
 * The immediate check and the waiting routine share one test of progress, but the first matches
 * the state through `IsName` and the second by comparing `name`. The `OnFinishAnimation` forms all
 * end in that one routine, which the given component runs.
 */
#include "framework/util/animator_extension.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace bonko::AnimatorExtension {
namespace {

bool HasPlayedTo(const Animator& animator, int layer, float normalizedTime)
{
    // Compares with `>=` because a frame can step over the exact point: with 1 asked for, 0.98 and
    // then 1.03 counts as finished at the second.
    return !animator.IsInTransition(layer) && animator.currentState(layer).normalizedTime >= normalizedTime;
}

Routine CallWhenFinished(Ref<Animator> animator, int layer, std::string stateName, float normalizedTime,
                         std::function<void()> onFinished)
{
    // Advances by no time, so that the first check already sees requests made earlier in this
    // frame.
    animator->Evaluate(0);
    for (bool finished = false; !finished;) {
        // Tested again on each pass, since the animator may be destroyed during a wait; the
        // routine then ends without calling back.
        if (!animator)
            co_return;
        finished = animator->currentState(layer).name == stateName && HasPlayedTo(*animator, layer, normalizedTime);
        // Also runs after the check that succeeded, which puts the callback one step later.
        co_await EndOfFrame{};
    }
    if (onFinished)
        onFinished();
}

}

bool IsAnimationFinished(Animator& animator, int layerIndex, std::string_view stateName, float finishAtNormalizedTime)
{
    animator.Evaluate(0);
    return animator.currentState(layerIndex).IsName(stateName) &&
           HasPlayedTo(animator, layerIndex, finishAtNormalizedTime);
}

bool IsAnimationFinished(Animator& animator, std::string_view stateName, float finishAtNormalizedTime)
{
    return IsAnimationFinished(animator, 0, stateName, finishAtNormalizedTime);
}

RoutineHandle OnFinishAnimation(Animator& animator, Component& routineRunner, int layerIndex, std::string stateName,
                                float finishAtNormalizedTime, std::function<void()> onFinished)
{
    return routineRunner.StartRoutine(
        CallWhenFinished(animator, layerIndex, std::move(stateName), finishAtNormalizedTime, std::move(onFinished)));
}

RoutineHandle OnFinishAnimation(Animator& animator, Component& routineRunner, std::string stateName,
                                float finishAtNormalizedTime, std::function<void()> onFinished)
{
    return OnFinishAnimation(animator, routineRunner, 0, std::move(stateName), finishAtNormalizedTime,
                             std::move(onFinished));
}

RoutineHandle OnFinishAnimation(Animator& animator, Component& routineRunner, std::string stateName, float durationNeed,
                                float finishAtNormalizedTime, std::function<void(float)> onStateFinish)
{
    // The deadline is fixed at this call, not when the state starts. With a `durationNeed` of 2,
    // finishing after 1.5 seconds passes on 0.5, and finishing after 2.4 passes on 0.
    const auto passOnRest = [end = Time::preciseTime() + durationNeed, onStateFinish = std::move(onStateFinish)] {
        if (onStateFinish)
            onStateFinish(static_cast<float>(std::max(0.0, end - Time::preciseTime())));
    };
    return OnFinishAnimation(animator, routineRunner, 0, std::move(stateName), finishAtNormalizedTime, passOnRest);
}

void ResetAllTrigger(Animator& animator)
{
    animator.ResetTriggers();
}

Tween DoLayerWeight(Animator& animator, int layerIndex, float toWeight, float duration)
{
    return DoLayerWeight(animator, layerIndex, animator.layerWeight(layerIndex), toWeight, duration);
}

Tween DoLayerWeight(Animator& animator, int layerIndex, float fromWeight, float toWeight, float duration)
{
    // The setter holds the animator by reference, so it relies on the tween ending with the
    // animator given as its owner.
    return tween::Value(animator, fromWeight, toWeight, duration,
                        [&animator, layerIndex](float weight) { animator.SetLayerWeight(layerIndex, weight); });
}

}
