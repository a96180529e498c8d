/*
 * Places children in equal cells, one axis at a time. The column count ties the axes together: it
 * sets the block's width, and through the number of rows its height.
 */
#include "engine/gui/layout/grid_layout.h"

#include <algorithm>

namespace bonko {
namespace {

/// Keeps rounding from costing a column that fits exactly.
constexpr float kColumnTolerance = 0.01f;

}

std::optional<float> GridLayout::PreferredSize(Axis2D axis) const
{
    // Without a set column count the columns follow from the width, so the grid has no width of
    // its own to ask for.
    if (axis == kHorizontal && columns <= 0)
        return std::nullopt;
    return BlockSize(axis, int(ArrangedChildren().size())) + padding.total()[axis];
}

void GridLayout::Arrange(Axis2D axis)
{
    const std::vector<RectTransform*> children = ArrangedChildren();
    const int perRow = ColumnCount();
    const float start = AlignedOffset(axis, BlockSize(axis, int(children.size())));
    for (int i = 0; i < int(children.size()); ++i) {
        const int place = axis == kHorizontal ? i % perRow : i / perRow;
        PlaceChild(*children[i], axis, start + float(place) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const
{
    if (columns > 0)
        return columns;
    // The last column needs no spacing after it, hence the extra one: cells of 100 spaced by 10
    // fit three times into 320, as 330 / 110.
    return std::max(1, FloorToInt((InnerSize(kHorizontal) + spacing.x + kColumnTolerance) / (cellSize.x + spacing.x)));
}

float GridLayout::BlockSize(Axis2D axis, int cellCount) const
{
    if (cellCount == 0)
        return 0;
    // Rows round up: 7 cells in 3 columns make 6 / 3 + 1 = 3.
    const int cells = axis == kHorizontal ? std::min(cellCount, ColumnCount()) : (cellCount - 1) / ColumnCount() + 1;
    return float(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

}
