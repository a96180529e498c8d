/*
 * Turns a target inside a scroll view's content into a normalized scroll position, then returns
 * it, applies it or tweens to it. An object is first carried up through its parents into the
 * content's local space, while a bare point is taken as lying there already. The horizontal and
 * vertical forms share one calculation and differ in the axis they pass. The goal is worked out
 * once, when the call is made, so a tween does not follow a target that moves later.
 */
#include "framework/util/scroll_view_extension.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/rect_transform.h"

namespace bonko::ScrollViewExtension {
namespace {

// Step by step rather than through world space, which loses the point while a popup is scaled to nothing.
Vec3 CarryUp(const Object& content, const Object* space, Vec3 point, const char* complaint)
{
    for (; space != &content; space = space->parent()) {
        // A null means the walk went past the root without meeting the content; testing it first
        // also keeps the next line from using it.
        if (!space)
            throw std::invalid_argument(complaint);
        // Scale, rotation and then position, as a local transform is applied; another order
        // misplaces the point under a turned or unevenly scaled parent.
        point = space->localRotation() * (point * space->localScale()) + space->localPosition();
    }
    return point;
}

Vec3 PointOf(const Target& target, const Object& content)
{
    if (const auto* object = std::get_if<Ref<Object>>(&target))
        return Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(content, **object);
    return std::get<Vec3>(target);
}

float NormalizedPos(Axis2D axis, const ScrollView& view, const Target& target, float anchor)
{
    const RectTransform& content = *view.content;
    const float point = PointOf(target, content.object())[axis];
    const float scale = content.object().localScale()[axis];
    const float viewLength = view.viewRect().size()[axis];
    const float contentLength = content.size()[axis] * scale;
    // Leaving here also keeps the divisor below above zero.
    if (viewLength >= contentLength)
        return 0;
    // Local points count from the pivot, so its offset is added to measure from the edge: point
    // 100, scale 1, pivot 0.5 and length 1000 give 600.
    const float fromEdge = point * scale + content.pivot()[axis] * contentLength;
    // With a viewport of 200 and the anchor at 0.5, that 600 becomes (600 - 100) / 800 = 0.625.
    return (fromEdge - anchor * viewLength) / (contentLength - viewLength);
}

Tween DoScroll(Axis2D axis, ScrollView& view, const Target& target, float anchor, float duration, bool scrollOutRange)
{
    const float position = NormalizedPos(axis, view, target, anchor);
    const auto get = [&view, axis] { return view.normalizedPosition(axis); };
    const auto set = [&view, axis](float value) { view.SetNormalizedPosition(axis, value); };
    return tween::To(view, get, set, scrollOutRange ? position : Clamp01(position), duration);
}

}

Vec3 Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(const Object& content, const Object& target)
{
    // A local position is expressed in the parent's space, so the walk starts there; passing the
    // content itself as the target therefore throws.
    return CarryUp(content, target.parent(), target.localPosition(), "Target is not inside content");
}

Vec3 Transform_LocalPointInAnySpaceInsideContent_To_LocalPointInContentSpace(const Object& content,
                                                                             const Object& spaceOfLocalPos,
                                                                             Vec3 localPos)
{
    return CarryUp(content, &spaceOfLocalPos, localPos, "ParentOfLocalPos is not inside content");
}

float CalculateHorizontalNormalizedPos(const ScrollView& view, const Target& target, float anchorWithViewPort)
{
    return NormalizedPos(kHorizontal, view, target, anchorWithViewPort);
}

float CalculateVerticalNormalizedPos(const ScrollView& view, const Target& target, float anchorWithViewPort)
{
    return NormalizedPos(kVertical, view, target, anchorWithViewPort);
}

void ScrollHorizontalTo(ScrollView& view, const Target& target, float anchorWithViewPort)
{
    view.SetNormalizedPosition(kHorizontal, NormalizedPos(kHorizontal, view, target, anchorWithViewPort));
}

void ScrollVerticalTo(ScrollView& view, const Target& target, float anchorWithViewPort)
{
    view.SetNormalizedPosition(kVertical, NormalizedPos(kVertical, view, target, anchorWithViewPort));
}

Tween DoScrollHorizontalTo(ScrollView& view, const Target& target, float anchorWithViewPort, float duration,
                           bool scrollOutRange)
{
    return DoScroll(kHorizontal, view, target, anchorWithViewPort, duration, scrollOutRange);
}

Tween DoScrollHorizontalTo(ScrollView& view, const Target& target, float duration, bool scrollOutRange)
{
    return DoScroll(kHorizontal, view, target, kMiddle, duration, scrollOutRange);
}

Tween DoScrollVerticalTo(ScrollView& view, const Target& target, float anchorWithViewPort, float duration,
                         bool scrollOutRange)
{
    return DoScroll(kVertical, view, target, anchorWithViewPort, duration, scrollOutRange);
}

Tween DoScrollVerticalTo(ScrollView& view, const Target& target, float duration, bool scrollOutRange)
{
    return DoScroll(kVertical, view, target, kMiddle, duration, scrollOutRange);
}

}
