/*
 * Scrolls a six-column list of recycled cells and checks that the right items stand in the right
 * places. The fixture's listener notes in `shown` which item a cell was last given and counts its
 * calls in `fills`. The tests move the view or change the total, run frames, and compare those
 * notes with places worked out from the scroll offset. The scroll view has to exist before the
 * adapter, which is added to its object.
 */
#include "ui/tabs/scroll_view_adapter.h"

#include <map>
#include <set>

#include "engine/core/scenes.h"
#include "engine/gui/controls/scroll_view.h"
#include "support/gui_test.h"
#include "support/near.h"

namespace bonko {
namespace {

constexpr float kViewHeight = 600;
// A cell is 100 high with 20 of spacing; across, six cells of 100 with 10 between them make up the
// view's width of 650.
constexpr float kPitch = 120;
constexpr int kColumns = 6;

class ScrollViewAdapterTest : public GuiTest {
protected:
    ScrollViewAdapterTest()
    {
        view.content = AddRect(view.object(), "content");
        view.content->SetAnchoredPosition(Vec2(0));
        adapter.m_scrollRect = view;
        adapter.m_cellTemplate = Prefab<>("cell", [](Object& cell) { RectOf(cell); });
        adapter.m_spacing = {10, 20};
        adapter.m_SetCellValue.Add(view, [this](Object& cell, int index) {
            shown[cell] = index;
            ++fills;
        });
    }

    void Fill(int total)
    {
        adapter.SetTotalCell(total);
        adapter.UpdateCellValueAllRow();
    }

    std::set<int> Shown() const
    {
        std::set<int> indices;
        for (const auto& [cell, index] : shown) {
            // A hidden cell keeps its last entry in the map, so the entry alone does not prove
            // that the item is on screen.
            if (cell->activeSelf())
                indices.insert(index);
        }
        return indices;
    }

    /// Every item that belongs in the view has a cell, and every cell is where its item belongs.
    void ExpectViewCovered(int total) const
    {
        const float scrolled = view.content->anchoredPosition().y;
        const std::set<int> indices = Shown();
        // At a scroll of 180, 180 / 120 rounds down to row 1 and 780 / 120 rounds up to 7, so rows
        // 1 to 6, items 6 to 41, are needed.
        const int end = std::min(total, int(std::ceil((scrolled + kViewHeight) / kPitch)) * kColumns);
        for (int index = std::max(0, int(scrolled / kPitch)) * kColumns; index < end; ++index)
            ASSERT_TRUE(indices.contains(index)) << index << " at " << scrolled;
        for (const auto& [cell, index] : shown) {
            const Vec2 place(50 + 110 * (index % kColumns),
                             kViewHeight + scrolled - kPitch * float(index / kColumns) - 50);
            if (!cell->activeSelf())
                continue;
            ASSERT_THAT(Vec2(cell->position()), IsNear(place, 0.5f)) << index;
        }
    }

    ScrollView& view = AddPanel(AddCanvas().object(), "list", Vec2(0), {650, kViewHeight}).Add<ScrollView>();
    ScrollViewAdapter& adapter = view.object().Add<ScrollViewAdapter>();
    std::map<Ref<Object>, int> shown;
    int fills = 0;
};

TEST_F(ScrollViewAdapterTest, TenThousandRowsScrollOnOneScreenfulOfCells)
{
    constexpr int kTotal = 10'000 * kColumns;
    Fill(kTotal);
    // The children are rows, not cells: a view 600 high can touch six rows of 120, and the seventh
    // is spare.
    EXPECT_EQ(view.content->object().childCount(), 7);
    const int objects = Scenes::objectCount();

    // From a crawl to many screens a frame, down and up.
    for (const float speed : {300.0f, 9000.0f, 2e6f, -5000.0f, -4e5f}) {
        view.velocity.y = speed;
        for (int frame = 0; frame < 60; ++frame) {
            fills = 0;
            RunFrames();
            // An assertion that fails inside the helper only returns from the helper; this macro
            // is what ends the test.
            ASSERT_NO_FATAL_FAILURE(ExpectViewCovered(kTotal));
            // At 9000 a second a frame moves 150, which may bring in int(1.25) + 1 = 2 rows, or 12
            // fills. A jump past the whole screen refills the 7 rows at most once.
            ASSERT_LE(fills, std::min(7, int(std::abs(speed) / 60 / kPitch) + 1) * kColumns);
        }
    }
    adapter.SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(Shown().contains(kTotal - 1));
    adapter.ScrollVerticalToCell(30'000, 0.5f);
    EXPECT_TRUE(Shown().contains(30'000));
    ExpectViewCovered(kTotal);
    EXPECT_EQ(Scenes::objectCount(), objects);
}

TEST_F(ScrollViewAdapterTest, AListThatShrinksHidesItsSpareCellsAndScrollsBack)
{
    Fill(600);
    adapter.SetVerticalNormalizedPosition(0);
    Fill(50);
    // 50 items need 9 rows, the last holding just 48 and 49. The old offset lies beyond this new
    // end, and the 0.6 s gives the view time to come back.
    EXPECT_EQ(view.content->size(), Vec2(650, 9 * kPitch));
    RunSeconds(0.6f);
    EXPECT_NEAR(view.normalizedPosition(kVertical), 0, 0.01f);
    ExpectViewCovered(50);
    EXPECT_EQ(*Shown().rbegin(), 49);

    Fill(0);
    EXPECT_TRUE(Shown().empty());
}

}
}
