#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "content/kit/popup_viewport.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/gui/rect_transform.h"
#include "playtest/driver.h"
#include "playtest/target.h"

namespace bonko {
namespace {

/// The widest shape that the game lays out for, where the home's tallest popups are too tall to fit whole.
constexpr IVec2 kTablet{768, 1024};
constexpr int kMostDrags = 12;

/// Four missions ready to collect, one of them below the first screenful of the list, and coins for every food.
constexpr std::string_view kFixture = R"(
set inventory/singleton/coin/amount long 5000
set dailyMission/listMissionIdInDay/0 string daily_eat_1
set dailyMission/listMissionIdInDay/1 string daily_eat_2
set dailyMission/listMissionIdInDay/2 string daily_eat_3
set dailyMission/listMissionIdInDay/3 string daily_eat_4
set dailyMission/listMissionIdInDay/4 string daily_full_sleep_1
set dailyMission/listMissionData/daily_eat_1/progress float 1
set dailyMission/listMissionData/daily_eat_2/progress float 2
set dailyMission/listMissionData/daily_eat_3/progress float 3
set dailyMission/listMissionData/daily_eat_4/progress float 4
restart
until tappable buttonDailyMission
)";

struct Item {
    std::string target;
    /// What a tap on it must bring about, as a condition; none to only see that it can be tapped.
    std::string then;
};

struct Case {
    const char* popup;
    const char* opening;
    std::vector<Item> items;
    /// Back to the home, unless the last tap has left it.
    const char* closing = "until tappable buttonClose\n tap buttonClose\n wait 0.5";
};

std::vector<Item> Foods()
{
    std::vector<Item> foods;
    for (int food = 1; food <= 10; ++food)
        foods.push_back({fmt::format("food_{}/buttonBuy", food),
                         fmt::format("save inventory/singleton/food_{}/amount == 1", food)});
    return foods;
}

std::vector<Case> Cases()
{
    return {
        {"missions",
         "tap buttonDailyMission",
         {{"daily_eat_4/buttonCollect", "save inventory/singleton/coin/amount > 5000"}},
         "until tappable \"popup daily mission/buttonClose\"\n tap \"popup daily mission/buttonClose\"\n wait 0.5"},
        {"food shop", "tap eat\n until tappable buttonFoodShop\n tap buttonFoodShop", Foods()},
        {"mini-games",
         "tap happy\n until tappable buttonPlay\n tap buttonPlay",
         {{"buttonPlay_BoatRace", ""},
          {"buttonPlay_FlappyBird", ""},
          {"buttonPlay_SquidGame_GreenRedLight", ""},
          {"buttonPlay_TubeRace", ""},
          {"buttonPlay_LazyJump", ""},
          {"buttonPlay_HideAndSeek", "not scene \"Talking Mode\""}},
         ""},
    };
}

Rect OnScreen(const Object& object)
{
    return object.Require<RectTransform>().screenRect();
}

/// To within a pixel: a cell may end exactly on the edge of its list.
bool WhollyShown(Object& object)
{
    const Rect whole = OnScreen(object);
    const Rect shown = GuiRaycast::VisibleRect(object);
    return shown.width() * shown.height() >= (whole.width() - 1) * (whole.height() - 1);
}

/// Drags the list that holds the item, a step at a time, until the whole of the item shows.
bool ScrollIntoView(playtest::Driver& game, const std::string& item)
{
    for (int drag = 0; drag < kMostDrags; ++drag) {
        Object& object = *playtest::Target(item).Find();
        if (WhollyShown(object))
            return true;
        const Ref<ScrollView> list = object.GetInParent<ScrollView>();
        if (!list)
            return false;
        const Rect view = GuiRaycast::VisibleRect(list->object());
        // Screen units run up from the bottom: a finger that moves up brings up what is below.
        const float towards = OnScreen(object).center().y < view.center().y ? 1.0f : -1.0f;
        game.Press(view.center());
        game.MoveTo(view.center() + Vec2(0, towards * view.height() / 3), 0.3);
        game.Wait(0.2);
        game.Release();
        game.Wait(0.5);
    }
    return false;
}

TEST(PopupScrollTest, OnATabletEveryItemOfTheTallestPopupsIsReachedByDragAndTapped)
{
    playtest::Driver game{{.launch = {.windowSize = kTablet, .scene = "Talking Mode"}}};
    game.Dismiss("buttonCloseAd");
    // Asked after the first reward that a mission pays.
    game.Dismiss("popup rate/buttonClose");
    game.Play(kFixture);
    for (const Case& test : Cases()) {
        game.Play(fmt::format("{}\n until tappable buttonClose\n wait 0.5", test.opening));
        Object& panel = *playtest::Target("buttonClose").Find()->parent();
        EXPECT_GE(panel.localScale().x, kit::kLeastPopupScale - 1e-3f) << test.popup;
        const Rect title = OnScreen(panel.Descendant("title"));
        const Rect close = OnScreen(panel.Descendant("buttonClose"));

        for (const auto& [target, then] : test.items) {
            ASSERT_TRUE(ScrollIntoView(game, target)) << target << " of the " << test.popup;
            EXPECT_EQ(OnScreen(panel.Descendant("title")), title) << test.popup << " scrolled to " << target;
            EXPECT_EQ(OnScreen(panel.Descendant("buttonClose")), close) << test.popup << " scrolled to " << target;
            game.Play(then.empty() ? fmt::format("expect tappable {}", target)
                                   : fmt::format("tap {}\n until {} within 2", target, then));
        }
        game.Play(test.closing);
    }
}

/// The share of itself that the first cell among `cells` not shown whole shows, or none when every cell shows whole.
std::optional<float> ShareOfTheCutRow(Object& cells)
{
    std::optional<float> share;
    float highest = std::numeric_limits<float>::lowest();
    for (int i = 0; i < cells.childCount(); ++i) {
        Object& cell = cells.child(i);
        const Rect whole = OnScreen(cell);
        const float shown = std::max(0.0f, GuiRaycast::VisibleRect(cell).height());
        // Screen units run up from the bottom.
        if (cell.activeInHierarchy() && shown < whole.height() - 1 && whole.max.y > highest) {
            highest = whole.max.y;
            share = shown / whole.height();
        }
    }
    return share;
}

TEST(PopupScrollTest, ALongListEndsHalfWayAcrossARowNotNearItsFootOrTopOrBetweenTwo)
{
    const std::vector<std::pair<const char*, const char*>> popups = {
        {"tap buttonDailyMission", "daily_eat_1"},
        {"tap eat\n until tappable buttonFoodShop\n tap buttonFoodShop", "food_1"},
    };
    for (const IVec2 shape : {IVec2{540, 1170}, IVec2{540, 960}, kTablet}) {
        playtest::Driver game{{.launch = {.windowSize = shape, .scene = "Talking Mode"}}};
        game.Dismiss("buttonCloseAd");
        game.Play(kFixture);
        for (const auto& [opening, cell] : popups) {
            game.Play(fmt::format("{}\n until tappable buttonClose\n wait 0.5", opening));
            const std::optional<float> share = ShareOfTheCutRow(*playtest::Target(cell).Find()->parent());
            if (share) {
                EXPECT_GE(*share, 0.25f - 0.01f) << cell << " at " << shape.x << " x " << shape.y;
                EXPECT_LE(*share, 0.5f + 0.01f) << cell << " at " << shape.x << " x " << shape.y;
            }
            game.Play("until tappable buttonClose\n tap buttonClose\n wait 0.5");
        }
    }
}

}
}
