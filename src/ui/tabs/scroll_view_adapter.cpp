/*
 * Shows a long grid with a fixed set of row objects. `Init` builds enough rows to cover the view
 * plus the spares; each scroll then works out which list row should come first and moves the rows
 * that fell out to the other end. `firstRow` ties this together: slot s of `m_Rows` stands for
 * list row `firstRow` + s, and both placing and filling rely on that.
 */
#include "ui/tabs/scroll_view_adapter.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/layout.h"
#include "framework/util/scroll_view_extension.h"

namespace bonko::inline Vorlan::inline UI {

namespace {
const Vec2 kTopLeft{0, 1};
/// Beyond those that fit the view.
constexpr int kSpareRows = 2;
constexpr float kScrollBackSeconds = 0.5f;
}

Vec2 ScrollViewAdapter::RowSize() const
{
    const Vec2 pitch = m_cellSize + m_spacing;
    // No gap follows the last column, but the height keeps one: 6 columns of 100 with spacing 10
    // give a width of 650 and a pitch of 110.
    return {pitch.x * float(m_columnCount) - m_spacing.x, pitch.y};
}

void ScrollViewAdapter::Init()
{
    // The flag is set before the work because `UpdateCellValueAllRow` below calls `Init` again.
    if (std::exchange(m_inited, true))
        return;
    RectTransform& content = *m_scrollRect->content;
    content.Place(kTopLeft, {0, content.anchoredPosition().y}, content.sizeDelta());
    while (content.object().childCount() > 0)
        DestroyNow(content.object().child(0));

    Layout::Flush();
    // A view 450 high with a pitch of 100 gets 5 + 2 = 7 rows. The number is not worked out again
    // if the view grows later.
    const int rowCount = int(std::ceil(m_scrollRect->rectTransform().size().y / RowSize().y)) + kSpareRows;
    for (int i = 0; i < rowCount; ++i)
        AddRow(i);
    m_scrollRect->onValueChanged.Add(this, [this](Vec2) { RecycleRows(); });
    UpdateCellValueAllRow();
}

void ScrollViewAdapter::AddRow(int index)
{
    RectTransform& row = AddRect(m_scrollRect->content->object(), "Row");
    PlaceRow(row, index);
    m_Rows.emplace_back(row);
    for (int column = 0; column < m_columnCount; ++column) {
        RectTransform& cell = RectOf(*Instantiate(m_cellTemplate, {.parent = row.object()}));
        const Vec2 corner(m_padding.left + (m_cellSize.x + m_spacing.x) * float(column), 0);
        cell.SetAnchors(kTopLeft, kTopLeft);
        cell.SetSizeDelta(m_cellSize);
        // Shifts the cell by its pivot so that its top left corner meets `corner`: a centred pivot
        // moves a cell of 100 by (50, -50).
        cell.SetAnchoredPosition(corner + m_cellSize * (cell.pivot() - kTopLeft));
    }
}

void ScrollViewAdapter::PlaceRow(RectTransform& row, int index) const
{
    row.Place(kTopLeft, {0, -RowSize().y * float(index) - m_padding.top}, RowSize());
}

void ScrollViewAdapter::SetTotalCell(int total)
{
    Init();
    m_totalCell = total;
    // Rounds up, so 13 cells in 6 columns take 3 rows and 0 cells take none.
    const int rows = (total + m_columnCount - 1) / m_columnCount;
    m_scrollRect->content->SetSizeDelta({RowSize().x, RowSize().y * float(rows) + m_padding.top + m_padding.bottom});
}

void ScrollViewAdapter::UpdateCellValueAllRow()
{
    Init();
    // Below 0 the content has run past its bottom end.
    if (m_scrollRect->normalizedPosition(kVertical) < 0)
        TweenVerticalNormalizedPos();
    for (int slot = 0; slot < int(m_Rows.size()); ++slot)
        Refill(slot);
}

void ScrollViewAdapter::SetVerticalNormalizedPosition(float position)
{
    Init();
    m_scrollRect->SetNormalizedPosition(kVertical, position);
    RecycleRows();
    UpdateCellValueAllRow();
}

void ScrollViewAdapter::ScrollVerticalToCell(int cellIndex, float anchorWithViewPort)
{
    Init();
    const float depth =
        m_padding.top + float(cellIndex / m_columnCount) * RowSize().y + m_cellSize.y - m_padding.bottom;
    ScrollViewExtension::ScrollVerticalTo(*m_scrollRect, Vec3(0, -depth, 0), anchorWithViewPort);
    RecycleRows();
}

int ScrollViewAdapter::FirstRowWanted() const
{
    // In rows, from the top of the list.
    const float top = (m_scrollRect->content->anchoredPosition().y - m_padding.top) / RowSize().y;
    // With 7 rows, a view of 4.5 rows and `firstRow` 0, a top of 3.4 gives a bottom of 7.9 and the
    // answer 2. At a top of 0 the answer is -1: a row above the list, whose cells `Refill` hides.
    const float bottom = top + m_scrollRect->viewRect().size().y / RowSize().y;
    // A row stays until the one after it has left too, so that jitter at an edge refills nothing.
    const int notTooFarAbove = std::max(firstRow, int(std::ceil(top)) - kSpareRows);
    return std::min(notTooFarAbove, int(std::floor(bottom)) + kSpareRows - int(m_Rows.size()));
}

void ScrollViewAdapter::RecycleRows()
{
    const int count = int(m_Rows.size());
    const int wanted = FirstRowWanted();
    // A jump of more than the whole set is cut to its size, which refills each row once.
    const int shift = std::clamp(wanted - firstRow, -count, count);
    firstRow = wanted;
    if (shift == 0)
        return;

    // With 7 rows, a shift of 2 brings the first two to the end and refills slots 5 and 6; a shift
    // of -2 brings the last two to the front and refills slots 0 and 1.
    std::rotate(m_Rows.begin(), m_Rows.begin() + (shift + count) % count, m_Rows.end());
    const int firstMoved = shift > 0 ? count - shift : 0;
    for (int slot = firstMoved; slot < firstMoved + std::abs(shift); ++slot) {
        PlaceRow(*m_Rows[slot], firstRow + slot);
        Refill(slot);
    }
    for (int slot = 0; m_updateSiblingIndex && slot < count; ++slot)
        m_Rows[slot]->object().SetSiblingIndex(slot);
}

void ScrollViewAdapter::Refill(int slot)
{
    const Object& row = m_Rows[slot]->object();
    for (int column = 0; column < row.childCount(); ++column) {
        const int index = (firstRow + slot) * m_columnCount + column;
        Object& cell = row.child(column);
        // Hides the places before the first item and after the last, so the event is raised just
        // for items that exist.
        cell.SetActive(index >= 0 && index < m_totalCell);
        if (cell.activeSelf())
            m_SetCellValue.Invoke(cell, index);
    }
}

void ScrollViewAdapter::TweenVerticalNormalizedPos()
{
    // An earlier scroll back must stop first, or two tweens would set the same position.
    m_verticalPosTween.Kill();
    m_verticalPosTween = tween::To(
        m_scrollRect, [view = m_scrollRect] { return view->normalizedPosition(kVertical); },
        [view = m_scrollRect](float position) { view->SetNormalizedPosition(kVertical, position); }, 0,
        kScrollBackSeconds);
}

}
