#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace bonko {
class Animator;
}

namespace bonko::inline CharacterSystem {

/// The character's animation states by name, with the fades between them. Times are in seconds.
class BonkoAnimation : public Component {
public:
    static constexpr int animLayer_Base = 0;
    static constexpr int animLayer_Face = 1;
    static constexpr int animLayer_Voice = 2;
    static constexpr float kQuickFade = 0.15f;

    Ref<bonko::Animator> animator;
    Ref<bonko::Animator> glassAnimator;

    Ref<bonko::Animator> Animator() const { return animator; }
    Ref<bonko::Animator> GlassAnimator() const { return glassAnimator; }

    void CrossFadeInFixedTime(int layer, std::string_view stateName, float transitionDuration = kQuickFade);
    bool IsAnimationFinished(int layer, std::string_view stateName, float finishAtNormalizedTime);
    /// Each replaces an unfinished fade of its layer, and starts from where that one had got to.
    void DoLayerWeight_Face(float weight, float duration);
    void DoLayerWeight_Voice(float weight, float duration);

    // The whole body.
    void Idle();
    void Sleep();
    void Suffer();
    bool IsSufferFinished();
    void StandUp();
    bool IsStandUpFinished();
    void Die();
    bool IsDieFinished();
    void RevertDie();
    bool IsRevertDieFinished();

    // The face.
    void NoEat();
    void WaitEat();
    void Eat();
    /// Leaves the layer's weight as it is: it follows `WaitEat`.
    void Refuse();
    bool IsRefuseFinished();

    // The voice.
    void NoListen();
    void Listen();
    void Talk();

    /// Knocks the glasses askew, and puts them straight.
    void Glass_Die();
    void Glass_Normal();

private:
    void DoLayerWeight(Tween& running, int layer, float weight, float duration);

    Tween tweenLayerWeight_Face;
    Tween tweenLayerWeight_Voice;
};

}
