/*
 * Lays out widgets of the kit on a bare HUD or in a popup and checks their rectangles, their
 * answer to presses and their drawn state. OnHud builds the widget, runs two frames and returns
 * the object named "it", so a widget under test has to carry that name. Area gives the rectangle
 * in screen units, with y running up from the bottom.
 */
#include "content/kit/kit.h"

#include "engine/core/prefab.h"
#include "engine/core/screen.h"
#include "engine/gui/pointer/raycast.h"
#include "reactive/vorlan_rx.h"
#include "support/gui_test.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko {
namespace {

class KitTest : public GuiTest {
protected:
    KitTest() { VorlanRx::AutoInitialize(); }

    /// Gives the object that `place` calls "it".
    static Object& OnHud(const std::function<void(Object&)>& place)
    {
        Object& root = BuildObject("hud", nullptr, [&](Object& root) { place(kit::Hud(root)); });
        RunFrames(2);
        return root.Descendant("it");
    }
    static Rect Area(Object& object) { return RectOf(object).screenRect(); }
};

TEST_F(KitTest, PlacementKeepsToItsEdgeAndClearOfTheBanner)
{
    // The expected values follow from a screen of 1080 by 1920 with the lowest 110 kept for the
    // banner. At the top right with margins 10 and 20, a box of 200 by 80 spans x 870 to 1070 and
    // y 1820 to 1900. At the bottom left a margin of 20 starts at 110 + 20 = 130. The first two
    // cases differ only in the order of the calls, which must not matter.
    struct Case {
        void (*place)(kit::View<>);
        Rect expected;
    };
    // clang-format off
    const Case cases[] = {
        {[](kit::View<> v) { v.Size(200, 80).At(kit::TopRight, {10, 20}); }, {{870, 1820}, {1070, 1900}}},
        {[](kit::View<> v) { v.At(kit::TopRight, {10, 20}).Size(200, 80); }, {{870, 1820}, {1070, 1900}}},
        {[](kit::View<> v) { v.At(kit::BottomLeft, {10, 20}); }, {{10, 130}, {110, 230}}},
        {[](kit::View<> v) { v.At(kit::Top, {-40, 20}); }, {{450, 1800}, {550, 1900}}},
        {[](kit::View<> v) { v.At(kit::Bottom).FillWidth(30); }, {{30, 110}, {1050, 210}}},
        {[](kit::View<> v) { v.Fill({.left = 1, .top = 2, .right = 3, .bottom = 4}); }, {{1, 114}, {1077, 1918}}},
    };
    // clang-format on
    for (const Case& test : cases)
        EXPECT_EQ(Area(OnHud([&](Object& hud) { test.place(kit::Box(hud, "it")); })), test.expected) << &test - cases;

    Object& row = OnHud([](Object& hud) {
        const auto row = kit::Row(hud, "it", 10).At(kit::TopRight, {10, 20});
        kit::Box(row, "a");
        kit::Box(row, "b");
    });
    // Two boxes of 100 and a gap of 10 make the row 210 wide, growing leftwards from 1070 to 860.
    EXPECT_EQ(Area(row), (Rect{{860, 1800}, {1070, 1900}}));
}

TEST_F(KitTest, AButtonAnswersInTheFrameOfThePressUnlessItIsDisabled)
{
    Object& object = OnHud([](Object& hud) { kit::PriceButton(hud, "it", "1,000,000,000").Size(220, 80); });
    auto& button = object.Require<Button>();
    Object& face = object.Descendant("content");
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });
    // A price this long must still end inside the button.
    EXPECT_LT(Area(object.Descendant("label")).max.x, Area(object).max.x);

    // Outside what is drawn, but within a finger's size.
    const Vec2 nearEdge = Area(object).center() + Vec2(0, 58);
    // The button is 80 high, so a point 58 above its centre lies 18 beyond the drawn edge.
    Press(nearEdge);
    EXPECT_LT(face.localScale().y, 0.95f);
    EXPECT_EQ(AudioSourceController::totalController(), 1);
    Release(nearEdge);
    // Gives the face time to spring back and the click's sound time to end, so that the count of 0
    // further down shows the disabled button made no sound.
    RunSeconds(1);
    EXPECT_EQ(face.localScale(), Vec3(1));

    button.SetInteractable(false);
    Press(nearEdge);
    EXPECT_EQ(face.localScale(), Vec3(1));
    EXPECT_EQ(AudioSourceController::totalController(), 0);
    EXPECT_EQ(face.Require<Image>().stateSprite, kit::LoadSprite("kit/button_grey"));
    Release(nearEdge);
    // Still the one click from before the button was disabled.
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, ATallPopupFitsEveryScreenAndTakesTapsOnlyWhileOpen)
{
    const Prefab<Window> prefab(
        "popup", [](Object& root) { kit::Box(kit::Popup(root, "Tall").content, "filler").Size(800, 1500); });
    const Ref<Window> window = Instantiate(prefab);
    RunFrames(2);
    EXPECT_TRUE(window->IsClosed());

    Object& close = window->object().Descendant("buttonClose");
    // The same window is opened and closed at each shape, so it has to fit itself anew after the
    // screen changes.
    for (const IVec2 size : {IVec2(540, 960), IVec2(720, 960), IVec2(450, 1050)}) {
        Screen::SetWindowSize(size);
        window->Open();
        RunSeconds(0.5f);
        EXPECT_LE(Area(window->object().Descendant("title")).max.y, Screen::height());
        EXPECT_GE(Area(window->object().Descendant("panel")).min.y, kit::kBannerHeight);

        Tap(close);
        EXPECT_TRUE(window->IsClosing());
        // Checked while the closing is still under way: the button is already out of reach though
        // the window has not gone yet.
        EXPECT_FALSE(GuiRaycast::Reaches(Area(close).center(), close));
        // Lets the closing finish before the window is opened again at the next shape.
        RunSeconds(0.5f);
    }
}

TEST_F(KitTest, ABarsFillStaysRoundAndInsideItsGroove)
{
    Object& bar = OnHud([](Object& hud) { kit::ProgressBar(hud, "it"); });
    Object& fill = bar.Descendant("fill");
    EXPECT_FALSE(fill.activeSelf());
    // Even at a thousandth the fill is at least as wide as it is high, which leaves room for its
    // round ends.
    bar.Require<Progressor>().SetProgress(0.001f);
    EXPECT_GE(Area(fill).width(), Area(fill).height());
    bar.Require<Progressor>().SetProgress(1);
    EXPECT_EQ(Area(fill), Area(bar.Descendant("groove")));
}

}
}
