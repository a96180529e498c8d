#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween.h"

namespace bonko {
class RectTransform;
class ScrollView;
}

namespace bonko::inline Vorlan::inline UI {

/// Makes a vertical scroll view a grid of any length that has only a screenful of cells: a row that leaves at one end
/// comes back at the other and is filled anew. It owns the content's children and size.
class ScrollViewAdapter : public Component {
public:
    struct Padding {
        float left = 0, top = 0, bottom = 0;
    };
    /// Raised with a cell and the index of the item that it must show now.
    using SetCellValueEvent = Event<Object&, int>;

    Ref<ScrollView> m_scrollRect;
    Prefab<> m_cellTemplate;
    int m_columnCount = 6;
    Padding m_padding;
    Vec2 m_cellSize{100};
    Vec2 m_spacing{0};
    /// Keeps the rows in top-to-bottom order among the content's children, for cells that overlap.
    bool m_updateSiblingIndex = false;
    SetCellValueEvent m_SetCellValue;

    Ref<ScrollView> ScrollRectAttached() const { return m_scrollRect; }

    /// Makes the rows, once. Its first frame and everything below see to that.
    void Init();
    void InitIfNeed() { Init(); }
    /// Resizes the content. Follow it with `UpdateCellValueAllRow`.
    void SetTotalCell(int total);
    /// Fills every cell anew, and scrolls back if the list now ends above the view's bottom.
    void UpdateCellValueAllRow();
    /// 1 is the top.
    void SetVerticalNormalizedPosition(float position);
    /// At once, until the cell's lower edge lies at that fraction of the viewport from its bottom.
    void ScrollVerticalToCell(int cellIndex, float anchorWithViewPort);

private:
    void OnFirstFrame() override { Init(); }
    /// Its width, and the distance from one row to the next.
    Vec2 RowSize() const;
    void AddRow(int index);
    void PlaceRow(RectTransform& row, int index) const;
    /// Which row of the list should be the first to exist, for where the content is now.
    int FirstRowWanted() const;
    /// Moves the rows that have left to where they are needed, and fills those.
    void RecycleRows();
    void Refill(int slot);
    void TweenVerticalNormalizedPos();

    /// From top to bottom; the first is row `firstRow` of the list.
    std::deque<Ref<RectTransform>> m_Rows;
    int firstRow = 0;
    int m_totalCell = 0;
    bool m_inited = false;
    Tween m_verticalPosTween;
};

}
