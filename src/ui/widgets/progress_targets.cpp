/*
 * Turns a progressor's state into something visible. Most of these targets share one update step
 * that picks a fraction and hands it to the subclass's drawing method, while the two text targets
 * read the progressor directly. The three row targets share one helper that decides how many items
 * count as filled. Nothing is remembered between updates, so each call redraws from the progressor
 * alone.
 */
#include "ui/widgets/progress_targets.h"

#include "base/composite_format.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {
namespace {

using Direction = ProgressTargetChangeAnchor::Direction;

Rect AnchorsFor(Direction direction, float progress)
{
    switch (direction) {
    case Direction::LeftToRight: return {{0, 0}, {progress, 1}};
    case Direction::RightToLeft: return {{1 - progress, 0}, {1, 1}};
    case Direction::BottomToTop: return {{0, 0}, {1, progress}};
    case Direction::TopToBottom: return {{0, 1 - progress}, {1, 1}};
    }
    Log::Error("Not code for direction: {}", static_cast<int>(direction));
    return {};
}

/// Calls `show(item, filled)` along a row.
template <class Item, class Show>
void FillRow(const std::vector<Ref<Item>>& row, float progress, Show show)
{
    // Snapping the ends absorbs float error. Otherwise 0.9999999 would leave the last item of five
    // empty, and a tiny remainder above 0 would fill the first.
    progress = Approximately(progress, 0) ? 0 : Approximately(progress, 1) ? 1 : progress;
    // With five items, 0.5 gives 2.5 and so two filled, while 0.1 gives none and is raised to one.
    int filledLeft = std::max(FloorToInt(progress * static_cast<float>(row.size())), progress > 0 ? 1 : 0);
    for (const Ref<Item>& item : row)
        show(*item, filledLeft-- > 0);
}

}

void ProgressFractionTarget::UpdateTarget(const Progressor& progressor)
{
    Show(ProgressUtility::GetTargetProgressValue(progressor, targetProgress));
}

void ProgressTargetAnimator::ResetToOwnParts()
{
    animator = object().Get<Animator>();
}

void ProgressTargetAnimator::Show(float progress)
{
    animator->SetFloat(parameterName, progress);
}

void ProgressTargetImage::ResetToOwnParts()
{
    image = object().Get<Image>();
}

void ProgressTargetImage::Show(float progress)
{
    image->SetFillAmount(progress);
}

void ProgressTargetChangeAnchor::Show(float progress)
{
    const Rect anchors = AnchorsFor(direction, progress);
    fillRectTransform->SetAnchors(anchors.min, anchors.max);
    // With no size delta and no offset the rectangle coincides with its anchors, so the anchors
    // alone decide what is covered.
    fillRectTransform->SetSizeDelta(Vec2(0));
    fillRectTransform->SetAnchoredPosition(Vec2(0));
}

void ProgressTargetImageChangeColor::Show(float progress)
{
    FillRow(listImage, progress, [this](Image& image, bool filled) { image.color = filled ? fillColor : emptyColor; });
}

void ProgressTargetImageChangeSprite::Show(float progress)
{
    FillRow(listImage, progress,
            [this](Image& image, bool filled) { image.sprite = filled ? fillSprite : emptySprite; });
}

void ProgressTargetSetActiveObject::Show(float progress)
{
    FillRow(listObject, progress, [](Object& item, bool filled) { item.SetActive(filled); });
}

void ProgressTargetTwoAnchoredPosition::Show(float progress)
{
    const Vec3 place = Lerp(anchoredPositionA, anchoredPositionB, progress);
    Object& moved = targetMove->object();
    // An anchored position has only two axes, so depth goes through the local position, which
    // keeps its current x and y.
    moved.SetLocalPosition(Vec3(Vec2(moved.localPosition()), place.z));
    targetMove->SetAnchoredPosition(Vec2(place));
}

void ProgressTargetTwoPoint::Show(float progress)
{
    // Both ends are read at each redraw, so a point that moves takes effect at the next one.
    targetMove->SetPosition(Lerp(pointA->position(), pointB->position(), progress));
}

void ProgressTargetTextLabel::UpdateTarget(const Progressor& progressor)
{
    const float quantity = ProgressUtility::GetTargetVariableValue(progressor, targetVariable);
    // The multiplier applies to whichever quantity is chosen. The default of 100 turns a progress
    // of 0.25 into "25%".
    textLabel->SetText(FormatComposite(textFormat, quantity * multiplier));
}

void ProgressTargetTextLabel::ResetToOwnParts()
{
    textLabel = object().Get<Label>();
}

void ProgressTargetTextLabelValueAndMaxValueSimple::UpdateTarget(const Progressor& progressor)
{
    const float shown = targetValue == TargetValue::Value ? progressor.Value() : progressor.AnimateValue();
    textLabel->SetText(FormatComposite(textFormat, shown, progressor.MaxValue()));
}

void ProgressTargetTextLabelValueAndMaxValueSimple::ResetToOwnParts()
{
    textLabel = object().Get<Label>();
}

}
