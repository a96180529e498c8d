#pragma once

#include "content/kit/theme.h"
#include "content/kit/view.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/grid_layout.h"
#include "engine/gui/layout/line_layout.h"

// Rows, columns and grids are as large as their children until they are given a size. The children keep their own.
namespace bonko::kit {

View<RowLayout> Row(Object& parent, std::string name = "row", float gap = kGap);
View<ColumnLayout> Column(Object& parent, std::string name = "column", float gap = kGap);
/// Gives each child the size of a cell.
View<GridLayout> Grid(Object& parent, std::string name, int columns, Vec2 cellSize, float gap = kGap);

/// Lists that scroll. Give them a size, and add the cells to `content()`.
View<ScrollView> ScrollColumn(Object& parent, std::string name, float gap = kGap);
View<ScrollView> ScrollRow(Object& parent, std::string name, float gap = kGap);
View<ScrollView> ScrollGrid(Object& parent, std::string name, int columns, Vec2 cellSize, float gap = kGap);
/// A rule along the top and the bottom of a list that scrolls, for its cells to slide under. Gives the pair.
View<> EdgeRules(Object& list);

}
