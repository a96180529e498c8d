/*
 * Does the arithmetic behind the placements of `View`, on anchors, pivots and offsets. Setting a
 * size by hand first stops the object's fitter on that axis, which would otherwise set it again.
 */
#include "content/kit/view.h"

#include "engine/gui/layout/fitters.h"

namespace bonko::kit {

namespace {

void StopFitting(RectTransform& rect, Axis2D axis)
{
    if (const Ref<ContentSizeFitter> fitter = rect.object().Get<ContentSizeFitter>())
        (axis == kHorizontal ? fitter->fitWidth : fitter->fitHeight) = false;
}

Vec2 With(Vec2 vector, Axis2D axis, float value)
{
    vector[axis] = value;
    return vector;
}

}

void detail::PlaceAt(RectTransform& rect, Alignment where, Vec2 inset)
{
    const Vec2 anchor = AlignmentFractions(where);
    const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    // Read before the anchors move, since a stretched rectangle's size depends on them.
    const Vec2 size = rect.size();
    // What sizes itself grows away from its edge. All else keeps its pivot, so that it pops about its middle.
    if (rect.object().Get<ContentSizeFitter>())
        rect.SetPivot(anchor);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    // For a 100 by 50 box with a centred pivot, at the top right with inset {10, 20}, this gives
    // {-10 - 50, -20 - 25} = {-60, -45}, so its edges lie 10 and 20 inside the corner.
    rect.SetAnchoredPosition(inset * inwards + size * (rect.pivot() - anchor));
}

void detail::Resize(RectTransform& rect, Vec2 size)
{
    StopFitting(rect, kHorizontal);
    StopFitting(rect, kVertical);
    const Vec2 anchor = (rect.anchorMin() + rect.anchorMax()) / 2.0f;
    // Shifts the pivot so that the anchored edge stays put: at a right edge, with a centred pivot,
    // going from 100 to 140 wide moves it by 40 * -0.5 = -20.
    rect.SetAnchoredPosition(rect.anchoredPosition() + (size - rect.size()) * (rect.pivot() - anchor));
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
}

void detail::FillParent(RectTransform& rect, const Insets& margins)
{
    StopFitting(rect, kHorizontal);
    StopFitting(rect, kVertical);
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetOffsets(margins.low(), -margins.high());
}

void detail::Span(RectTransform& rect, Axis2D axis, float margin)
{
    StopFitting(rect, axis);
    rect.SetAnchors(With(rect.anchorMin(), axis, 0), With(rect.anchorMax(), axis, 1));
    rect.SetOffsets(With(rect.offsetMin(), axis, margin), With(rect.offsetMax(), axis, -margin));
}

void detail::ShrinkToFit(Object& object, float margin)
{
    object.GetOrAdd<ScaleToFit>().margin = Vec2(2 * margin);
}

void detail::Float(Object& object)
{
    object.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

void detail::Grow(Object& object, Vec2 weight)
{
    object.GetOrAdd<LayoutElement>().flexible = weight;
    for (const Axis2D axis : {kHorizontal, kVertical}) {
        // An axis without weight keeps its fitting, so a label that grows in width still follows
        // its text in height.
        if (weight[axis] > 0)
            StopFitting(RectOf(object), axis);
    }
}

View<> Box(Object& parent, std::string name)
{
    return AddRect(parent, std::move(name));
}

void ScaleToFit::Fit()
{
    // The smaller ratio wins, up to `maxScale`. A panel 1180 tall in a parent of 1000 with a
    // margin of 56 gets 944 / 1180 = 0.8. The two lower limits keep the scale from going negative
    // and the division from meeting zero.
    const Vec2 room = glm::max(RectOf(*object().parent()).size() - margin, 0.0f) * share;
    const Vec2 ratio = room / glm::max(rectTransform().size(), 1.0f);
    const float scale = std::min({ratio.x, ratio.y, maxScale});
    if (scale != object().localScale().x)
        object().SetLocalScale(scale);
}

}
