#pragma once

#include "engine/gui/layout/layout_group.h"

namespace bonko {

/// Equal cells, row after row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 takes as many as fit the width.
    int columns = 0;

    std::optional<float> PreferredSize(Axis2D axis) const override;
    void Arrange(Axis2D axis) override;

private:
    int ColumnCount() const;
    /// The length of the block that this many cells make.
    float BlockSize(Axis2D axis, int cellCount) const;
};

}
