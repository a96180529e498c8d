#include "content/kit/popup_viewport.h"

#include "engine/core/object.h"
#include "engine/gui/layout/layout.h"

#include <algorithm>
#include <optional>

namespace bonko::kit {

namespace {

/// Content that overhangs by no more than this fits, so that rounding alone never makes a popup scroll.
constexpr float kSlack = 0.5f;

/// The share of a row that the edge of a list which scrolls may show, at least and at most.
constexpr float kLeastRowShown = 0.25f;
constexpr float kMostRowShown = 0.5f;

}

std::vector<Vec2> RowsBelow(const RectTransform& top, Object& cells)
{
    const float edge = top.rect().max.y;
    std::vector<Vec2> rows;
    for (int i = 0; i < cells.childCount(); ++i) {
        Object& cell = cells.child(i);
        if (!cell.activeSelf())
            continue;
        const Rect box = RectOf(cell).screenRect();
        const float upper = top.ScreenToLocal({box.min.x, box.max.y}).y;
        const float lower = top.ScreenToLocal({box.min.x, box.min.y}).y;
        rows.push_back({edge - std::max(upper, lower), edge - std::min(upper, lower)});
    }
    return rows;
}

float HeightThatCutsARow(float height, const std::vector<Vec2>& rows)
{
    // The first row that does not show whole; a row that ends on the edge shows whole.
    std::optional<Vec2> cut;
    for (const Vec2 row : rows)
        if (row.y > height + kSlack && (!cut || row.x < cut->x))
            cut = row;
    if (!cut)
        return height;
    const auto shown = [](Vec2 row, float share) { return row.x + share * (row.y - row.x); };
    if (height > shown(*cut, kMostRowShown))
        return shown(*cut, kMostRowShown);
    if (height >= shown(*cut, kLeastRowShown))
        return height;
    // A sliver, or an edge between two rows, which looks like the list's end: the row above is cut instead.
    std::optional<Vec2> above;
    for (const Vec2 row : rows)
        if (row.y <= cut->x && (!above || row.x > above->x))
            above = row;
    return above ? shown(*above, kMostRowShown) : height;
}

float PopupViewport::HeightAt(float scale) const
{
    return std::max(0.0f, (room->size().y - margin) / scale - padding);
}

void PopupViewport::Rewind()
{
    scroll->SetNormalizedPosition(kVertical, 1);
}

void PopupViewport::OnLateUpdate()
{
    // Content that has just grown or shrunk resizes the panel in this frame's layout, not the next one's, so that
    // nothing is tapped where it no longer stands.
    Layout::Flush();
    const float wanted = scroll->content->size().y;
    float height = scrolls ? std::min(wanted, HeightAt(kLeastPopupScale)) : wanted;
    if (cells && wanted > height + kSlack)
        height = HeightThatCutsARow(height, RowsBelow(*scroll->content, *cells));
    if (height != rectTransform().size().y)
        rectTransform().SetSize({rectTransform().size().x, height});
    // Content that fits neither moves nor is cut, so that a popup on a roomy screen is as it always was.
    const bool overflows = wanted > height + kSlack;
    if (overflows == scroll->vertical)
        return;
    if (!overflows)
        Rewind();
    scroll->vertical = overflows;
    mask->SetEnabled(overflows);
    rules->SetActive(overflows);
}

}
