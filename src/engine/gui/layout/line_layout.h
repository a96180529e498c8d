#pragma once

#include "engine/gui/layout/layout_group.h"

namespace bonko {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    /// Each keeps the size that it has, or that its own fitter gives it.
    Own,
    /// Each gets the size that it asks for: a label its text's, a layout its children's.
    Preferred,
    /// They fill the group: across the line each fills it, along the line they take equal shares.
    Fill,
};

/// Children one after another. A child's `LayoutElement` overrides the sizing chosen here.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;

    std::optional<float> PreferredSize(Axis2D axis) const override;
    void Arrange(Axis2D axis) override;

protected:
    explicit LineLayout(Axis2D direction) : direction(direction) {}

private:
    /// What one child takes along an axis.
    struct Claim {
        RectTransform* child;
        float length;
        /// Above 0, its weight in sharing the room that the others leave; that share replaces `length`.
        float share;
    };

    std::vector<Claim> Claims(Axis2D axis) const;
    void ArrangeAlong(const std::vector<Claim>& claims);

    Axis2D direction;
};

/// Children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(kHorizontal) {}
};

/// Children from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(kVertical) {}
};

}
