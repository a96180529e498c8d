/*
 * Gives layout groups their shared steps: collecting the children to arrange, finding where
 * aligned content starts, and placing a child. Offsets run down from the top, while positions run
 * upwards, so PlaceChild flips the vertical sign.
 */
#include "engine/gui/layout/layout_group.h"

#include "engine/gui/enabled_components.h"
#include "engine/gui/layout/fitters.h"

namespace bonko {

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const
{
    std::vector<RectTransform*> arranged;
    for (const Object* child : object().children()) {
        const LayoutElement* element = FirstEnabled<LayoutElement>(*child);
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && child->activeSelf() && !(element && element->ignoreLayout))
            arranged.push_back(rect.get());
    }
    return arranged;
}

float LayoutGroup::InnerSize(Axis2D axis) const
{
    return (rectTransform().size() - padding.total())[axis];
}

float LayoutGroup::AlignedOffset(Axis2D axis, float length) const
{
    const Vec2 fractions = AlignmentFractions(childAlignment);
    // Negative when the content is longer than the room, in which case it overflows according to
    // the alignment.
    const float spare = InnerSize(axis) - length;
    return axis == kHorizontal ? padding.left + spare * fractions.x : padding.top + spare * (1 - fractions.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis2D axis, float offset, float length)
{
    constexpr Vec2 kTopLeft{0, 1};
    // Read before the anchors change, so that the other axis keeps its length.
    Vec2 size = child.size();
    size[axis] = length;
    child.SetAnchors(kTopLeft, kTopLeft);
    child.SetSizeDelta(size);

    Vec2 position = child.anchoredPosition();
    // The position is that of the pivot: a vertical offset of 20, a length of 50 and a pivot of
    // 0.5 give -20 - 50 + 25 = -45.
    position[axis] = (axis == kHorizontal ? offset : -offset - length) + length * child.pivot()[axis];
    child.SetAnchoredPosition(position);
}

}
