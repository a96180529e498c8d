/*
 * Lays children out in a line. Claims works out for each child a length and a weight for sharing
 * spare room, and both measuring and arranging start from it, so they agree on the sizing rules.
 * Along the line the weights divide what is left over; across it, any weight above 0 fills the
 * group.
 */
#include "engine/gui/layout/line_layout.h"

#include "engine/gui/enabled_components.h"
#include "engine/gui/layout/fitters.h"
#include "engine/gui/layout/layout.h"

#include <algorithm>

namespace bonko {

std::optional<float> LineLayout::PreferredSize(Axis2D axis) const
{
    const std::vector<Claim> claims = Claims(axis);
    // Starting one spacing short cancels the gap before the first child: three children of 50
    // spaced by 10 make 170.
    float length = axis == direction && !claims.empty() ? -spacing : 0;
    for (const Claim& claim : claims)
        length = axis == direction ? length + spacing + claim.length : std::max(length, claim.length);
    return length + padding.total()[axis];
}

void LineLayout::Arrange(Axis2D axis)
{
    if (axis == direction)
        return ArrangeAlong(Claims(axis));
    for (const Claim& claim : Claims(axis)) {
        const float length = claim.share > 0 ? InnerSize(axis) : claim.length;
        PlaceChild(*claim.child, axis, AlignedOffset(axis, length), length);
    }
}

std::vector<LineLayout::Claim> LineLayout::Claims(Axis2D axis) const
{
    const ChildSize sizing = axis == kHorizontal ? childWidth : childHeight;
    std::vector<Claim> claims;
    for (RectTransform* child : ArrangedChildren()) {
        const LayoutElement* element = FirstEnabled<LayoutElement>(child->object());
        const ContentSizeFitter* fitter = FirstEnabled<ContentSizeFitter>(child->object());
        // A size set by the child's own element or fitter counts even under Own, and keeps Fill
        // from stretching the child.
        const bool fixed = (element && element->PreferredSize(axis)) || (fitter && fitter->Fits(axis));
        const bool asks = fixed || sizing != ChildSize::Own;

        Claim claim{child, asks ? Layout::PreferredSize(*child, axis) : child->size()[axis], 0};
        // An explicit weight wins even over a fixed size, though the claimed length still counts
        // in PreferredSize.
        if (element && element->flexible[axis] > 0)
            claim.share = element->flexible[axis];
        else if (sizing == ChildSize::Fill && !fixed)
            claim.share = 1;
        claims.push_back(claim);
    }
    return claims;
}

void LineLayout::ArrangeAlong(const std::vector<Claim>& claims)
{
    float taken = -spacing;
    float shares = 0;
    for (const Claim& claim : claims) {
        taken += spacing + (claim.share > 0 ? 0 : claim.length);
        shares += claim.share;
    }
    // With 300 of room, a spacing of 10, one child of 100 and two with weights 1 and 2, 120 is
    // taken, and the 180 left splits into 60 and 120. When nothing is left, weighted children get
    // no length.
    const float spare = shares > 0 ? std::max(0.0f, InnerSize(direction) - taken) : 0;

    float offset = AlignedOffset(direction, taken + spare);
    for (const Claim& claim : claims) {
        const float length = claim.share > 0 ? spare * claim.share / shares : claim.length;
        PlaceChild(*claim.child, direction, offset, length);
        offset += length + spacing;
    }
}

}
