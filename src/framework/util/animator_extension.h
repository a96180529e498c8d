#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace bonko {
class Animator;
}

/// Forms without a layer mean layer 0. A normalised time of 1 is the end of a state's first play.
namespace bonko::AnimatorExtension {

/// Whether that state is current, with no fade running, and has played that far. Sees this frame's requests.
bool IsAnimationFinished(Animator& animator, int layerIndex, std::string_view stateName, float finishAtNormalizedTime);
bool IsAnimationFinished(Animator& animator, std::string_view stateName, float finishAtNormalizedTime);

/// Calls back, from a routine of the runner, one step after that first holds; never if the animator dies before.
/// These know a state by its short name only.
RoutineHandle OnFinishAnimation(Animator& animator, Component& routineRunner, int layerIndex, std::string stateName,
                                float finishAtNormalizedTime, std::function<void()> onFinished);
RoutineHandle OnFinishAnimation(Animator& animator, Component& routineRunner, std::string stateName,
                                float finishAtNormalizedTime, std::function<void()> onFinished);
/// Passes on the scaled seconds that are then still missing to `durationNeed`, or 0.
RoutineHandle OnFinishAnimation(Animator& animator, Component& routineRunner, std::string stateName, float durationNeed,
                                float finishAtNormalizedTime, std::function<void(float)> onStateFinish);

void ResetAllTrigger(Animator& animator);

/// Tweens that die with the animator. The first starts from the weight that the layer has now.
Tween DoLayerWeight(Animator& animator, int layerIndex, float toWeight, float duration);
Tween DoLayerWeight(Animator& animator, int layerIndex, float fromWeight, float toWeight, float duration);

}
