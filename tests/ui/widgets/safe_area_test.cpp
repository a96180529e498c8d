/*
 * Fits panels to the screen's safe area and gives canvases their camera, then compares anchors,
 * logged text and errors. The components do their work as frames pass, so the tests run some
 * before they look.
 */
#include "ui/widgets/safe_area.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/gui_test.h"
#include "ui/widgets/gui_camera.h"

namespace bonko {
namespace {

using SafeAreaTest = GuiTest;

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaAsConfigured)
{
    struct Case {
        void (*configure)(SafeArea&);
        Vec4 anchors;
    };
    // The insets leave 0.1 to 0.75 across and 0.2 to 0.95 upwards; an axis that does not conform
    // spans 0 to 1. With offsets, the panel keeps its own 0.1 to 0.9 and the chosen sides move
    // inwards: the top to 0.9 - 0.05 = 0.85, the left to 0.1 + 0.1 = 0.2.
    const Case cases[] = {
        {[](SafeArea&) {}, {0.1f, 0.2f, 0.75f, 0.95f}},
        {[](SafeArea& area) { area.ConformX = false; }, {0, 0.2f, 1, 0.95f}},
        {[](SafeArea& area) { area.ConformY = false; }, {0.1f, 0, 0.75f, 1}},
        {[](SafeArea& area) { area.offsetAnchorConfig = {.use = true, .top = true}; }, {0.1f, 0.1f, 0.9f, 0.85f}},
        {[](SafeArea& area) {
             area.offsetAnchorConfig = {true, false, true, true, true};
         },
         {0.2f, 0.3f, 0.65f, 0.9f}},
    };
    for (const Case& test : cases) {
        // Cleared first, so that the component starts on a full screen and has to follow the
        // change made after it.
        Screen::SetSafeInsets({}, {});
        RectTransform& panel = AddRect(AddCanvas().object(), "panel");
        panel.SetAnchors(Vec2(0.1f), Vec2(0.9f));
        panel.object().AddWith<SafeArea>(test.configure);
        Screen::SetSafeInsets(Screen::size() * Vec2(0.1f, 0.2f), Screen::size() * Vec2(0.25f, 0.05f));
        RunFrames();
        EXPECT_LT(glm::distance(Vec4(panel.anchorMin(), panel.anchorMax()), test.anchors), 1e-4f) << &test - cases;
    }
}

TEST_F(SafeAreaTest, ALoggedApplicationWritesItsNumbersAsTheGameDoes)
{
    Screen::SetSafeInsets({Screen::width() / 7, 0}, {});
    RectTransform& panel = AddRect(AddCanvas().object(), "panel");
    panel.object().AddWith<SafeArea>([](SafeArea& area) { area.Logging = true; });
    RunFrames();
    // 1080 / 7 is 154.2857 and leaves 925.7143: seven significant digits, with no decimals on
    // whole numbers.
    EXPECT_TRUE(log.Contains(
        "New safe area applied to panel: x=154.2857, y=0, w=925.7143, h=1920 on full extents w=1080, h=1920"));
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangleIsDestroyed)
{
    const Ref<SafeArea> area = Object::Create("plain").Add<SafeArea>();
    RunFrames();
    EXPECT_FALSE(area);
    EXPECT_EQ(log.TakeErrors("no RectTransform found on plain"), 1);
}

TEST_F(SafeAreaTest, ACanvasWaitsOneFrameForTheInterfaceCamera)
{
    // A camera made at once or one frame late is still found. After two frames the canvas has
    // given up with one error, and a later camera does not change that.
    for (const int framesLate : {0, 1, 2}) {
        Canvas& canvas = AddCanvas();
        canvas.object().Add<SetGUICameraForCanvas>();
        RunFrames(framesLate);
        Object& eye = Object::Create("eye");
        eye.Add<Camera>();
        eye.Add<GUICamera>();
        RunFrames(3);
        EXPECT_EQ(bool(canvas.worldCamera), framesLate < 2);
        EXPECT_EQ(log.TakeErrors("GUICamera not exist"), framesLate < 2 ? 0 : 1);
        // Otherwise the next turn would begin with this turn's camera already there.
        DestroyNow(eye);
    }
}

}
}
