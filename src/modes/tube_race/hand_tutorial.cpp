/*
 * Loops a hand that tilts and slides from side to side, then fades it out and switches the object
 * off when the panel is dismissed.
 */
#include "modes/tube_race/hand_tutorial.h"

#include "engine/core/object.h"
#include "engine/gui/graphic.h"
#include "engine/gui/rect_transform.h"

namespace bonko::TubeRace {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kSlideSeconds = 1;
constexpr float kFadeSeconds = 0.25f;

}

void HandTutorialControl::EnableHandAnimation()
{
    // Without this a second call would leave two loops moving the same hand.
    swing.Kill();
    if (!Hand)
        return;
    const Ref<Object> hand = Hand->object();
    RectTransform& place = Hand->rectTransform();
    // The moves overlap: the first slide lasts from 0.2 to 1.2 s, the hand turns back from 1.2 to
    // 1.7 s, and the second slide runs from 1.55 to 2.55 s, where the loop restarts.
    swing = tween::Sequence(this)
                .Insert(0, tween::LocalRotate(hand, {0, 0, -kTilt}, kTurnSeconds).SetEase(Ease::InOutQuad))
                .Insert(0.2f, tween::AnchoredMoveX(place, -kReach, kSlideSeconds).SetEase(Ease::InSine))
                .Insert(1.2f, tween::LocalRotate(hand, {0, 0, kTilt}, kTurnSeconds).SetEase(Ease::InOutQuad))
                .Insert(1.55f, tween::AnchoredMoveX(place, kReach, kSlideSeconds).SetEase(Ease::InSine))
                .SetLoops(Tween::kForever, LoopMode::Restart);
}

void HandTutorialControl::DisablePanel()
{
    if (Hand)
        tween::Alpha(Hand, 0, kFadeSeconds);
    // The ending hangs on this fade, so the slider must be set for the loop to stop and the object
    // to go off. Until then the hand keeps swinging as it fades.
    if (HandSlider)
        tween::Alpha(HandSlider, 0, kFadeSeconds).BindTo(this).OnComplete([this] {
            swing.Kill();
            object().SetActive(false);
        });
}

}
