/*
 * Lays out cells in a box that starts at 500 by 300 and checks the places they have a frame later.
 * Rows, columns, grids, fitters and wrapped text are covered, with changes that must bring a new
 * layout and one that must not. Places are measured from the bottom left, so the first child of a
 * column has the largest y.
 */
#include "engine/gui/label.h"
#include "engine/gui/layout/fitters.h"
#include "engine/gui/layout/grid_layout.h"
#include "engine/gui/layout/line_layout.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;

// Added beside an object's layouts, it counts how often that object is asked to fit, which shows
// whether layout ran at all.
struct LayoutCounter : Widget {
    int steps = 0;
    void FitSelf(Axis2D) override { ++steps; }
};

class LayoutTest : public GuiTest {
protected:
    Object& AddCell(Vec2 size = {100, 50}) { return AddPanel(box, "cell", {0, 0}, size); }

    /// Each active child's left, bottom, width and height, a frame later.
    std::vector<Vec4> Places()
    {
        RunFrames();
        std::vector<Vec4> places;
        for (Object* child : box.children()) {
            const Rect rect = RectOf(*child).screenRect();
            // Inactive children are left out, so those after them move down an index in the
            // result.
            if (child->activeSelf())
                places.push_back(glm::round(Vec4(rect.min, rect.size())));
        }
        return places;
    }

    Object& box = AddPanel(AddCanvas().object(), "box", {0, 0}, {500, 300});
};

TEST_F(LayoutTest, ARowFollowsItsChildrenAsTheyComeGoAndChange)
{
    auto& row = box.Add<RowLayout>();
    row.spacing = 20;
    row.padding = {.left = 10, .top = 30};
    row.childAlignment = Alignment::TopLeft;
    Object& first = AddCell();
    Object& second = AddCell({60, 80});
    AddCell().Add<LayoutElement>().ignoreLayout = true;
    const Vec4 ignored{0, 0, 100, 50};
    // The x positions are 10 and 10 + 100 + 20 = 130. The y positions are 300 - 30 - 50 = 220 and
    // 300 - 30 - 80 = 190.
    EXPECT_THAT(Places(), ElementsAre(Vec4(10, 220, 100, 50), Vec4(130, 190, 60, 80), ignored));

    RectOf(first).SetSize({200, 50});
    EXPECT_EQ(Places()[1].x, 230);
    second.SetSiblingIndex(0);
    // The cell 60 wide now comes first, so index 1 is the other one: 10 + 60 + 20 = 90.
    EXPECT_EQ(Places()[1].x, 90);
    second.SetActive(false);
    EXPECT_EQ(Places()[0].x, 10);
    second.SetActive(true);
    EXPECT_EQ(Places()[1].x, 90);
    Destroy(second);
    RunFrames();
    EXPECT_EQ(Places()[0].x, 10);
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatTheOthersLeave)
{
    box.Add<ColumnLayout>().childWidth = ChildSize::Fill;
    AddCell().Add<LayoutElement>().flexible.y = 1;
    AddCell({100, 60}).Add<LayoutElement>().preferredWidth = 200;
    AddCell().Add<LayoutElement>().flexible.y = 3;
    // The middle cell keeps its 60 of the 300, and the remaining 240 are split 1 to 3 into 60 and
    // 180, whatever heights the flexible cells had. A preferred width wins over filling, and that
    // cell is centred: (500 - 200) / 2 = 150.
    EXPECT_THAT(Places(), ElementsAre(Vec4(0, 240, 500, 60), Vec4(150, 180, 200, 60), Vec4(0, 0, 500, 180)));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndAFitterGrowsToItsRows)
{
    auto& grid = box.Add<GridLayout>();
    grid.cellSize = {240, 100};
    grid.spacing = {20, 10};
    box.Add<ContentSizeFitter>();
    for (int i = 0; i < 3; ++i)
        AddCell();
    // Two cells and a gap fit exactly: 240 + 20 + 240 = 500.
    EXPECT_THAT(Places(), ElementsAre(Vec4(0, 110, 240, 100), Vec4(260, 110, 240, 100), Vec4(0, 0, 240, 100)));

    RectOf(box).SetSize(kHorizontal, 499);
    RunFrames();
    // One unit less leaves room for a single column: 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(RectOf(box).size().y, 320);
}

TEST_F(LayoutTest, WrappedTextGrowsNestedLayoutsInOneFrameAndThenNothingRuns)
{
    Object* parent = &box;
    for (int depth = 0; depth < 2; ++depth) {
        auto& column = parent->Add<ColumnLayout>();
        column.padding = Insets::All(25);
        column.childWidth = ChildSize::Fill;
        column.childHeight = ChildSize::Preferred;
        // Goes one level deeper each time, so the label ends up inside two padded columns.
        parent = &AddRect(*parent, "inner").object();
    }
    box.Add<ContentSizeFitter>();
    auto& counter = box.Add<LayoutCounter>();
    auto& label = parent->Add<Label>();
    label.SetStyle({.size = 40, .wrap = true, .lineHeight = 1});
    RunFrames();

    label.SetText("A sentence that is far too long for one line");
    RunFrames();
    EXPECT_EQ(label.layout().lineCount, 3);
    // Three lines of 40, plus 25 of padding above and below at both levels.
    EXPECT_EQ(RectOf(box).size(), Vec2(500, 3 * 40 + 100));

    counter.steps = 0;
    // The text is the same as before, so it must not cause a new layout.
    label.SetText(label.text());
    RunFrames(3);
    EXPECT_EQ(counter.steps, 0);
}

TEST_F(LayoutTest, AspectFittersFollowTheirParent)
{
    using Mode = AspectFitter::Mode;
    for (const Mode mode : {Mode::FitInParent, Mode::EnvelopeParent, Mode::WidthControlsHeight}) {
        auto& fitter = AddCell({80, 80}).Add<AspectFitter>();
        fitter.mode = mode;
        fitter.SetAspectRatio(2);
    }
    RunFrames();
    RectOf(box).SetSize({400, 400});
    // With an aspect of 2 in a parent of 400 by 400, fitting gives 400 by 200 and enveloping 800
    // by 400. The last cell ignores the parent and keeps its width of 80.
    EXPECT_THAT(Places(), ElementsAre(Vec4(0, 0, 400, 200), Vec4(0, 0, 800, 400), Vec4(0, 0, 80, 40)));
}

}
}
