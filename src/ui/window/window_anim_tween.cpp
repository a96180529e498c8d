/*
 * Plays window moves as tweens of a group's alpha and the content's scale. Subclasses supply the
 * looks and may refine the moves. Open and Close hand a move to Play, which replaces currentTween,
 * while the immediate calls kill it and snap straight to the final look.
 */
#include "ui/window/window_anim_tween.h"

#include "engine/core/object.h"
#include "engine/gui/canvas_group.h"
#include "ui/window/window.h"

namespace bonko::inline Vorlan::inline WindowSystem {

namespace {

/// False when the move that is beginning turns another round in mid-flight.
bool StartsFromRest(const Window& window)
{
    return window.preWindowState() != WindowState::Opening && window.preWindowState() != WindowState::Closing;
}

}

void WindowAnimTween::ResetToOwnParts()
{
    canvasGroup = object().Get<CanvasGroup>();
    const Ref<Object> child = object().FindChild("Content");
    // Stays null without such a child, which is enough for looks that have no scale.
    content = child ? child->Get<RectTransform>() : nullptr;
}

void WindowAnimTween::Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
                           Finished onFinished)
{
    Play(Opening(window), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTween::OpenImmediate(Window&, const WindowParameters&)
{
    currentTween.Kill();
    Snap(OpenLook());
}

void WindowAnimTween::Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
                            Finished onFinished)
{
    Play(Closing(window), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTween::CloseImmediate(Window&, const WindowParameters&)
{
    currentTween.Kill();
    Snap(ClosedLook());
}

void WindowAnimTween::Snap(const Look& look)
{
    // A missing group just skips the fade, but a look with a scale needs content to be set.
    if (canvasGroup)
        canvasGroup->alpha = look.alpha;
    if (look.scale)
        content->object().SetLocalScale(*look.scale);
}

void WindowAnimTween::Play(const Move& move, float duration, bool ignoreTimeScale, Finished onFinished)
{
    currentTween.Kill();
    // Applied before the tweens are built, so that they set out from this look. Without one they
    // carry on from the values an interrupted move left behind.
    if (move.from)
        Snap(*move.from);

    currentTween = tween::Sequence(this).Unscaled(ignoreTimeScale);
    if (canvasGroup)
        currentTween.Insert(0, tween::Alpha(canvasGroup, move.to.alpha, duration).SetEase(move.alphaEase));
    if (move.to.scale) {
        const Tween scaling = tween::Scale(content->object(), *move.to.scale, duration);
        currentTween.Insert(0, move.scaleEase ? scaling.SetEase(*move.scaleEase) : scaling);
    }
    if (onFinished)
        currentTween.OnComplete(std::move(onFinished));
}

WindowAnimTween::Move WindowAnimTweenFadeAndScaleUp::Opening(const Window& window) const
{
    // From rest it jumps to minScale first, because Closing leaves the content at maxScale: with
    // the defaults it grows from 0.9 to 1 instead of shrinking from 1.1. An opening that
    // interrupts a close at 1.05 eases from there to 1.
    return {StartsFromRest(window) ? std::optional(Look{0, minScale}) : std::nullopt, OpenLook()};
}

WindowAnimTween::Move WindowAnimTweenFadeAndScaleUp::Closing(const Window& window) const
{
    return {StartsFromRest(window) ? std::optional(OpenLook()) : std::nullopt, {0, maxScale}};
}

}
