/*
 * Keeps a rectangle in step with its anchors, its parent's rectangle and the object's local
 * position. Setters store their setting and end in `Resolve`, which works out the position, size
 * and area and passes changes on to the children, the layout and the widgets. A position written
 * by other code is noticed because it differs from `writtenPosition`; it is turned into an
 * anchored one before the values it is measured from change. Screen conversions use the camera of
 * the object's canvas.
 */
#include "engine/gui/rect_transform.h"

#include "engine/gui/canvas.h"
#include "engine/gui/enabled_components.h"
#include "engine/gui/layout/layout.h"
#include "engine/gui/projection.h"
#include "engine/gui/widget.h"

namespace bonko {
namespace {

/// Under an object with no rectangle, all anchors are that object's origin.
Rect ParentArea(const Object& object)
{
    const auto parentRect = object.parent() ? object.parent()->Get<RectTransform>() : nullptr;
    return parentRect ? parentRect->rect() : Rect{};
}

Vec2 PointIn(const Rect& rect, Vec2 fractions)
{
    // Not clamped: fractions below 0 or above 1 give points outside the rectangle.
    return rect.min + rect.size() * fractions;
}

}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Has to come before the new anchors are stored, because an outside position is measured from
    // the old anchor box.
    AdoptLocalPosition();
    anchors = {min, max};
    Resolve();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    AdoptLocalPosition();
    pivotFractions = pivot;
    Resolve();
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    // `Resolve` writes the local position from `anchored`, so without this a resize would undo a
    // move made from outside.
    AdoptLocalPosition();
    extraSize = delta;
    Resolve();
}

Vec2 RectTransform::anchoredPosition() const
{
    const Vec2 local(object().localPosition());
    // While nothing else has written the position, the stored value is returned as it was set,
    // free of the rounding that adding and subtracting the anchor point would bring.
    return local == writtenPosition ? anchored : local - PointIn(anchorBox, pivotFractions);
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    // Nothing is adopted first, since the new value replaces an outside position anyway.
    anchored = position;
    Resolve();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // A margin of 10 gives offsets 10 and -10: the size is the anchor box less 20, and with a
    // middle pivot the position is 10 - 20 * 0.5 = 0.
    extraSize = max - min;
    SetAnchoredPosition(min + extraSize * pivotFractions);
}

void RectTransform::SetSize(Vec2 size)
{
    SetSizeDelta(size - anchorBox.size());
}

void RectTransform::SetSize(Axis2D axis, float length)
{
    Vec2 delta = extraSize;
    // In an anchor box 200 wide, a length of 150 gives a delta of -50. The other axis keeps its
    // delta.
    delta[axis] = length - anchorBox.size()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size)
{
    anchors = {anchor, anchor};
    pivotFractions = anchor;
    extraSize = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float margin)
{
    anchors = {Vec2{0}, Vec2{1}};
    SetOffsets(Vec2{margin}, Vec2{-margin});
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    const Ray ray = ScreenRay(CanvasCameraOf(object()), screenPoint);
    // A plane that the ray cannot meet gives the pivot, whereas `ContainsScreenPoint` answers
    // false.
    return PointOnPlane(object().worldMatrix(), ray).value_or(Vec2{0});
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    const auto point = PointOnPlane(object().worldMatrix(), ScreenRay(CanvasCameraOf(object()), screenPoint));
    return point && area.Contains(*point);
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const
{
    return WorldToScreen(CanvasCameraOf(object()), Vec3(object().worldMatrix() * Vec4(localPoint, 0, 1)));
}

Rect RectTransform::screenRect() const
{
    const Vec2 first = LocalToScreen(area.min);
    // Starts from a real corner, as an empty box at zero would stretch the result to the screen's
    // origin.
    Rect box{first, first};
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 point = LocalToScreen(PointIn(area, corner));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void RectTransform::OnAttach()
{
    anchored = Vec2(object().localPosition());
    Resolve();
    // Children that were built first have been anchored to nothing until now.
    ResolveChildren();
}

void RectTransform::OnEnable()
{
    Layout::MarkDirty(object());
}

void RectTransform::OnDisable()
{
    Layout::MarkDirty(object());
}

void RectTransform::OnParentChanged(Keep keep)
{
    if (keep == Keep::WorldPose) {
        // Size and local position stay as they are, and the settings are fitted to the new parent:
        // a width of 100 in an anchor box of 300 becomes a delta of -200.
        const Rect parentArea = ParentArea(object());
        const Rect box{PointIn(parentArea, anchors.min), PointIn(parentArea, anchors.max)};
        extraSize = size() - box.size();
        anchored = Vec2(object().localPosition()) - PointIn(box, pivotFractions);
    } else {
        // `anchorBox` still belongs to the old parent here, which is what an outside position has
        // to be measured from.
        AdoptLocalPosition();
    }
    Resolve();
    Layout::MarkDirty(object());
}

void RectTransform::OnChildrenChanged()
{
    Layout::MarkDirty(object());
}

void RectTransform::AdoptLocalPosition()
{
    anchored = anchoredPosition();
}

void RectTransform::Resolve()
{
    const Rect parentArea = ParentArea(object());
    anchorBox = {PointIn(parentArea, anchors.min), PointIn(parentArea, anchors.max)};
    writtenPosition = PointIn(anchorBox, pivotFractions) + anchored;
    // Only x and y are governed by the anchors; z stays with the object.
    if (const Vec3 local = object().localPosition(); Vec2(local) != writtenPosition)
        object().SetLocalPosition(Vec3(writtenPosition, local.z));

    const Vec2 newSize = anchorBox.size() + extraSize;
    const bool resized = std::exchange(resolvedSize, newSize) != newSize;
    const Rect newArea = Rect::FromSize(-pivotFractions * newSize, newSize);
    // Children depend on the area alone, so a mere move does not reach them. A new pivot shifts
    // the area at the same size: from 0.5 to 0, a width of 100 goes from -50..50 to 0..100, and
    // the children follow without a size change being reported.
    if (std::exchange(area, newArea) != newArea)
        ResolveChildren();
    if (resized) {
        Layout::MarkDirty(object());
        CallEnabled<Widget>(object(), [](Widget& widget) { widget.OnSizeChanged(); });
    }
}

void RectTransform::ResolveChildren()
{
    // By index: a size-changed hook may add or remove children.
    for (int i = 0; i < object().childCount(); ++i) {
        // A child with no rectangle ends the descent: anything below it is anchored to that
        // child's origin, which does not depend on this area.
        if (const auto child = object().child(i).Get<RectTransform>()) {
            child->AdoptLocalPosition();
            child->Resolve();
        }
    }
}

RectTransform& RectOf(Object& object)
{
    return object.GetOrAdd<RectTransform>();
}

RectTransform& AddRect(Object& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

}
