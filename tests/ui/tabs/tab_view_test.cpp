/*
 * Drives a view of three tabs by taps, calls, paths and swipes, and checks its two indices: the
 * whole one, which already names the new tab while a transition runs, and the smooth one, which
 * glides after it. Buttons, pages, a pager and dots are attached to the view and have to agree
 * with those indices. The fixture opens the first tab immediately, so the tests begin with no
 * transition under way.
 */
#include "ui/tabs/tab_view.h"

#include "engine/core/prefab.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/line_layout.h"
#include "support/gui_test.h"
#include "ui/tabs/tab_interactives.h"
#include "ui/tabs/tab_looks.h"
#include "ui/tabs/tab_motors.h"

namespace bonko {
namespace {

constexpr float kPageWidth = 1000;

class TabViewTest : public GuiTest {
protected:
    TabViewTest()
    {
        for (const char* id : {"a", "b", "c"})
            AddTab(view, id);
        view.OpenTabImmediate(0);
    }

    void AddTab(TabView& tabs, const std::string& id, Ref<TabView> child = {})
    {
        // The count is read before the tab is added, so the first button stands at x = 0 and the
        // second at 200.
        Object& button = AddPanel(screen, id, {200.0f * float(tabs.TabCount()), 1500}, Vec2(100));
        button.Add<Button>();
        button.Add<TabButtonChangeColor>();
        Object& page = screen.AddChild("page");
        page.Add<TabContentChangeActive>();
        tabs.AddTab(id, button, page, child);
    }

    // Motor and interactive are given the same scroll view, so that a tab change and a swipe move
    // the same pages.
    ScrollView& AddPager()
    {
        auto& pager = AddPanel(screen, "pager", Vec2(0), Vec2(kPageWidth)).Add<ScrollView>();
        pager.content = RectOf(AddPanel(pager.object(), "pages", Vec2(0), {3 * kPageWidth, kPageWidth}));
        pager.horizontal = true;
        pager.vertical = false;
        auto& motor = screen.Add<TabMotorScrollViewSimple>();
        auto& swipe = screen.Add<TabInteractiveScrollViewSimple>();
        motor.scrollRect = swipe.scrollRect = pager;
        view.AddTabMotor(motor);
        view.SetTabInteractive(swipe);
        return pager;
    }

    static void Swipe(float distance, int frames, float restSeconds = 0)
    {
        // Leftward swipes begin at 950 and rightward ones at 50, so even a distance of 800 ends on
        // the pager. A height of 500 keeps clear of the buttons at 1500.
        const Vec2 start(distance < 0 ? 950 : 50, 500);
        Press(start);
        for (int frame = 1; frame <= frames; ++frame)
            MoveTo(start + Vec2(distance * float(frame) / float(frames), 0));
        // Resting before the release lets the speed of the drag die away, which separates a slow
        // swipe from a flick of the same length.
        RunSeconds(restSeconds);
        Release(start + Vec2(distance, 0));
    }

    Object& screen = AddCanvas().object();
    TabView& view = screen.Add<TabView>();
};

TEST_F(TabViewTest, ATapSwitchesAtOnceAndGlidesAtTheViewsSpeed)
{
    Tap(*view.listTabData[2].button);
    RunSeconds(0.25f);
    EXPECT_EQ(view.CurrentTabIndex(), 2);
    // Halfway through the glide from 0 to 2 the smooth index passes 1; the 0.3 s that follow take
    // it to the end.
    EXPECT_NEAR(view.CurrentSmoothTabIndex(), 1, 0.1f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.listTabData[i].content->activeSelf(), i == 2);
        EXPECT_EQ(view.listTabData[i].button->Require<Image>().color == kWhite, i != 2);
    }
    RunSeconds(0.3f);
    EXPECT_EQ(view.CurrentSmoothTabIndex(), 2);

    // Added once the glide is over, so that only the repeated opening below could set it off.
    view.onTransition.Add(view, [] { ADD_FAILURE() << "it is open already"; });
    view.OpenTab(2);
    EXPECT_THROW(view.OpenTab(3), std::out_of_range);
}

TEST_F(TabViewTest, ATransitionThatIsCutShortEndsOnTheCurrentTab)
{
    view.OpenTabForce(2);
    RunFrames(5);
    view.OpenTabImmediate(1);
    // A full second of waiting would reveal the old glide towards 2 if it carried on after the
    // jump.
    RunSeconds(1);
    EXPECT_EQ(view.CurrentSmoothTabIndex(), 1);

    view.OpenTabForce(0);
    // No frame runs between the switches and the checks, so switching off and on has to finish the
    // glide and lift the block by itself.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(view.CurrentSmoothTabIndex(), 0);
    EXPECT_FALSE(view.IsBlockInteractive());
}

TEST_F(TabViewTest, SnappingTakesHalvesToTheEvenTab)
{
    // 2.6 rounds to 3 and is held to the last tab, 2; -0.7 rounds to -1 and is held to 0. The
    // halves 0.5 and 1.5 go to 0 and 2.
    for (const auto& [smooth, tab] : {std::pair(2.6f, 2), {0.5f, 0}, {1.5f, 2}, {-0.7f, 0}}) {
        view.SetCurrentSmoothTabIndex(smooth, false);
        view.SnapTab();
        EXPECT_EQ(view.CurrentTabIndex(), tab) << smooth;
    }
}

TEST_F(TabViewTest, PathsReachIntoChildViewsAndOutrankTheirFirstAction)
{
    auto& child = screen.AddChild("child").Add<TabView>();
    // The child's own first choice is x, so ending on y shows that the path won over it.
    child.firstAction.openTab = "x";
    AddTab(child, "x");
    AddTab(child, "y");
    AddTab(view, "d", child);

    // Both kinds of slash separate ids, and one at either end is ignored. An empty id in the
    // middle is not skipped, as d//y below shows.
    view.OpenTab("\\d/y/");
    RunSeconds(1);
    EXPECT_EQ(view.CurrentTabIndex(), 3);
    EXPECT_EQ(child.CurrentTabIndex(), 1);

    for (const auto& [path, error] : {std::pair("", "TabPath cannot empty"),
                                      {"/", "Has not tab with id: "},
                                      {"d//y", "Has not tab with id: "},
                                      {"a/y", "Tab 'a' has no childTabView to open tab 'y'"}}) {
        view.OpenTabImmediate(path);
        EXPECT_EQ(log.TakeErrors(error), 1) << path;
    }
}

TEST_F(TabViewTest, ASwipeSnapsBackUnlessItIsLongOrFastAndAForcedOpeningIgnoresIt)
{
    const ScrollView& pager = AddPager();
    // A row starts on the tab where the one before it ended. A swipe of 300 in 5 frames turns the
    // page only when released in motion, while 800 of the 1000 width turns it even over 90 frames.
    // The fourth row pushes past the last tab and stays on 2; the slow 200 of the last row falls
    // back to 1.
    const struct {
        float distance;
        int frames;
        float restSeconds;
        int tab;
    } kSwipes[] = {{-300, 5, 0.5f, 0}, {-300, 5, 0, 1}, {-800, 90, 0, 2},
                   {-300, 5, 0, 2},    {200, 4, 0, 1},  {200, 40, 0, 1}};
    for (const auto& [distance, frames, restSeconds, tab] : kSwipes) {
        SCOPED_TRACE(fmt::format("{} in {} frames", distance, frames));
        Swipe(distance, frames, restSeconds);
        RunSeconds(1);
        EXPECT_EQ(view.CurrentTabIndex(), tab);
        EXPECT_NEAR(pager.content->anchoredPosition().x, -kPageWidth * float(tab), 0.5f);
    }

    view.OpenTabForce(2, 1);
    // A quick swipe to the right would otherwise lead back a tab. It comes during the forced
    // opening, so neither the index nor the pages may follow it.
    Swipe(800, 5);
    RunSeconds(1.5f);
    EXPECT_EQ(view.CurrentTabIndex(), 2);
    EXPECT_NEAR(pager.content->anchoredPosition().x, -2 * kPageWidth, 0.5f);
    EXPECT_FALSE(view.IsBlockInteractive());
}

TEST_F(TabViewTest, DotsAndIndicesFollowTheTabsAsTheyComeAndGo)
{
    auto& dots = screen.Add<TabMotorDotSimple>();
    dots.selectedDot = AddRect(screen, "marker");
    dots.normalDotContainer = AddRect(screen, "dots");
    dots.normalDotTemplate = Prefab<>("dot", [](Object& dot) { RectOf(dot).SetSize(Vec2(40)); });
    Object& row = dots.normalDotContainer->object();
    Object& marker = dots.selectedDot->object();
    row.Add<RowLayout>();
    view.AddTabMotor(dots);
    view.SetCurrentSmoothTabIndex(1.25f, true);
    RunFrames();
    // The dots are 40 wide and stand side by side, so 1.25 puts the marker a quarter of the way,
    // 10, from the second dot towards the third.
    EXPECT_NEAR(marker.position().x, row.child(1).position().x + 10, 0.01f);

    view.RemoveTab(0);
    // The last tab moves down from 2 to 1, and its button has to report the new index.
    EXPECT_EQ(view.listTabData[1].TabButton()->TabIndex(), 1);
    EXPECT_EQ(row.childCount(), 2);
    view.RemoveAllTab();
    RunFrames();
    EXPECT_FALSE(marker.activeSelf());
    AddTab(view, "again");
    RunFrames();
    EXPECT_TRUE(marker.activeSelf());
}

}
}
