#pragma once

#include "engine/gui/sprite.h"
#include "engine/gui/text/text_style.h"
#include "engine/gui/widget.h"

#include <vector>

namespace bonko {

/// Arranges its object's active children. It owns their anchors and positions, and ignores their scale.
class LayoutGroup : public Widget {
public:
    Insets padding;
    /// Where the children sit when there is room to spare.
    Alignment childAlignment = Alignment::Center;

    /// A step of layout, after the group's own rectangle is settled along the axis.
    virtual void Arrange(Axis2D axis) = 0;

protected:
    std::vector<RectTransform*> ArrangedChildren() const;
    /// Its own length less the padding.
    float InnerSize(Axis2D axis) const;
    /// Where something of this length starts when aligned. Offsets run from the left, or from the top.
    float AlignedOffset(Axis2D axis, float length) const;
    static void PlaceChild(RectTransform& child, Axis2D axis, float offset, float length);
};

}
