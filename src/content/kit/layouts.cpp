/*
 * Builds rows, columns and grids, and lists that scroll them. SelfSizing makes a layout that fits
 * its content; Viewport makes the window it is seen through, and Scrolling joins the two along one
 * axis.
 */
#include "content/kit/layouts.h"

#include "content/kit/pictures.h"
#include "engine/core/palette.h"
#include "engine/gui/layout/fitters.h"
#include "engine/gui/mask.h"

namespace bonko::kit {

namespace {

/// Keeps outlines and red dots at the ends of a list clear of its mask.
constexpr float kListPadding = 16;

template <class Group>
View<Group> SelfSizing(Object& parent, std::string name, float gap)
{
    Object& object = Box(parent, std::move(name));
    auto& group = object.Add<Group>();
    // Converts the gap to whatever type this group's spacing has, so one template serves rows,
    // columns and grids.
    group.spacing = decltype(group.spacing)(gap);
    object.Add<ContentSizeFitter>().fitWidth = true;
    return group;
}

View<ScrollView> Viewport(Object& parent, std::string name)
{
    Object& object = Box(parent, std::move(name)).Size(840, 840);
    // Lets a drag begin in the gaps between items too.
    object.Add<TapArea>();
    object.Add<Mask>();
    return object.Add<ScrollView>();
}

// The content must already be a child of the list. It is pinned to the end where scrolling starts
// and stretched across the other axis.
View<ScrollView> Scrolling(View<ScrollView> list, View<LayoutGroup> content, Axis2D axis)
{
    list->horizontal = axis == kHorizontal;
    list->vertical = axis == kVertical;
    list->content = content;
    if (axis == kHorizontal) {
        content.At(Left).FillHeight()->padding = {.left = kListPadding, .right = kListPadding};
    } else {
        content.At(Top).FillWidth()->padding = {.top = kListPadding, .bottom = kListPadding};
        content->childAlignment = Top;
    }
    return list;
}

}

View<RowLayout> Row(Object& parent, std::string name, float gap)
{
    return SelfSizing<RowLayout>(parent, std::move(name), gap);
}

View<ColumnLayout> Column(Object& parent, std::string name, float gap)
{
    return SelfSizing<ColumnLayout>(parent, std::move(name), gap);
}

View<GridLayout> Grid(Object& parent, std::string name, int columns, Vec2 cellSize, float gap)
{
    const auto grid = SelfSizing<GridLayout>(parent, std::move(name), gap);
    grid->columns = columns;
    grid->cellSize = cellSize;
    return grid;
}

View<ScrollView> ScrollColumn(Object& parent, std::string name, float gap)
{
    const auto list = Viewport(parent, std::move(name));
    // The star passes the layout itself, which Scrolling takes as a plain LayoutGroup.
    return Scrolling(list, *Column(list, "content", gap), kVertical);
}

View<ScrollView> ScrollRow(Object& parent, std::string name, float gap)
{
    const auto list = Viewport(parent, std::move(name));
    return Scrolling(list, *Row(list, "content", gap), kHorizontal);
}

View<ScrollView> ScrollGrid(Object& parent, std::string name, int columns, Vec2 cellSize, float gap)
{
    const auto list = Viewport(parent, std::move(name));
    return Scrolling(list, *Grid(list, "content", columns, cellSize, gap), kVertical);
}

// The lines hang on the list and not on its content, so they stay at the edges while the items
// move.
View<> EdgeRules(Object& list)
{
    const auto rules = Box(list, "rules").Fill();
    for (const Alignment edge : {Top, Bottom})
        Picture(rules, "rule").Size(0, 6).At(edge).FillWidth().Tint(Palette::Get("cream-12"));
    return rules;
}

}
