/*
 * Checks GUI helpers by comparing label texts, scroll positions and points on screen with values
 * worked out by hand. The fixture supplies one canvas with labels and scroll views of known size,
 * so scroll positions follow from a window of 400 over a content of 1000. Number and scroll tweens
 * are run through engine time. The last test adds a second canvas, drawn by a turned camera, to
 * compare the two coordinate systems.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/render/camera.h"
#include "framework/util/canvas_extension.h"
#include "framework/util/scroll_view_extension.h"
#include "framework/util/text_label_extension.h"
#include "support/gui_test.h"
#include "support/near.h"

namespace bonko {
namespace {

using namespace ScrollViewExtension;
using TextLabelExtension::DoTextNumber;

class GuiExtensionTest : public GuiTest {
protected:
    /// 400 square, over a content of 1000 square whose pivot is its bottom left corner.
    ScrollView& AddScrollView()
    {
        auto& view = AddPanel(canvas.object(), "view", {0, 0}, {400, 400}).Add<ScrollView>();
        view.content = AddRect(view.object(), "content");
        view.content->Place({0, 0}, {0, 0}, {1000, 1000});
        return view;
    }
    Label& AddLabel() { return canvas.object().AddChild("label").Add<Label>(); }

    Canvas& canvas = AddCanvas();
};

TEST_F(GuiExtensionTest, NumbersCountEvenlyEndExactlyAndDieWithTheirLabel)
{
    Label &plain = AddLabel(), &coins = AddLabel(), &large = AddLabel(), &doomed = AddLabel();
    DoTextNumber(plain, 0.0f, 2.5f, 1);
    // Whole numbers go through a format; the float version above has none and, unlike them,
    // follows the time scale.
    DoTextNumber(coins, "+{0} Coins", 0, 101, 1);
    // Too large for a float to hold exactly, so the exact text at the end shows that the last
    // value is not taken from a rounded float.
    DoTextNumber(large, "{0}", 0, 123456789, 1);
    const Tween orphan = DoTextNumber(doomed, "{0}", 0, 1, 1);
    Destroy(doomed.object());

    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    // Time is scaled to 0, yet the count has moved: half of 101 is 50.5, shown as 50.
    EXPECT_EQ(coins.text(), "+50 Coins");
    EXPECT_FALSE(orphan.running());
    Time::SetTimeScale(1);
    RunSeconds(0.6f);
    EXPECT_EQ(large.text(), "123456789");
    // 1.1 s have passed, but only 0.6 s of them on the scaled clock that this label uses.
    EXPECT_NE(plain.text(), "2.5");
    RunSeconds(0.5f);
    EXPECT_EQ(plain.text(), "2.5");
}

TEST_F(GuiExtensionTest, ScrollingPutsANestedTargetAtItsAnchor)
{
    ScrollView& view = AddScrollView();
    view.content->SetPivot({0.5f, 1});
    view.content->object().SetLocalScale(2);
    Object& row = view.content->object().AddChild("row", {-100, -300, 0});
    row.SetLocalEulerAngles({0, 0, 90});
    row.SetLocalScale(3);
    // In the row the cell becomes (30, 60) by scale and (-60, 30) by rotation, so it lies at
    // (-160, -270) in the content, which is then doubled. Leaving out any one of these steps
    // misses the anchor.
    Object& cell = row.AddChild("cell", {10, 20, 0});

    ScrollHorizontalTo(view, cell);
    ScrollVerticalTo(view, cell, 0.25f);
    // Half of 400 across, the default anchor, and a quarter of 400 up.
    EXPECT_THAT(Vec2(cell.position()), IsNear(Vec2(200, 100), 0.01f));

    EXPECT_THAT([&] { ScrollVerticalTo(view, canvas.object()); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Target is not inside content")));
    // Even at double scale the content is now 200 wide in a window of 400, so there is nothing to
    // scroll and the position is 0, not a division by zero or less.
    view.content->SetSize({100, 100});
    EXPECT_EQ(CalculateHorizontalNormalizedPos(view, cell), 0);
}

TEST_F(GuiExtensionTest, AScrollTweenStopsAtTheEndsUnlessAllowedPast)
{
    // Content 1000 wide in a window of 400 can scroll by 600. Centring the point at 100 needs (100
    // - 200) / 600 = -1/6, which is held at 0 unless going past the end is allowed.
    for (const auto& [outOfRange, expected] : {std::pair(false, 0.0f), std::pair(true, -1.0f / 6)}) {
        ScrollView& view = AddScrollView();
        ScrollHorizontalTo(view, Vec3(500, 0, 0));
        // Neither expected value is 1, so a completion that never comes fails the test.
        float reached = 1;
        DoScrollHorizontalTo(view, Vec3(100, 0, 0), 0.2f, outOfRange).OnComplete([&] {
            reached = view.normalizedPosition(kHorizontal);
        });
        RunSeconds(0.3f);
        EXPECT_NEAR(reached, expected, 1e-4);
    }
}

TEST_F(GuiExtensionTest, APointKeepsItsPlaceOnScreenBetweenAnOverlayAndACameraCanvas)
{
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.object().SetPose({{1, 2, 3}, Euler(10, 40, 0)});
    Canvas& inWorld = AddCanvas();
    inWorld.renderMode = RenderMode::ScreenSpaceCamera;
    // The overlay canvas gets the camera too, but its render mode decides, and no render camera is
    // reported for it.
    inWorld.worldCamera = canvas.worldCamera = camera;
    RectTransform& icon = AddRect(canvas.object(), "icon");
    RunFrames();
    // On an overlay canvas world units are pixels, so this is also the icon's place on screen.
    icon.object().SetPosition({200, 300, 0});

    EXPECT_FALSE(CanvasExtension::GetRenderCamera(canvas));
    const Vec3 point = CanvasExtension::TransformWorldPoint(inWorld, icon);
    EXPECT_THAT(Vec2(CanvasExtension::GetRenderCamera(inWorld)->WorldToScreenPoint(point)),
                IsNear(Vec2(200, 300), 0.1f));
    // The conversion leaves no helper object behind in the canvas.
    EXPECT_EQ(inWorld.object().childCount(), 0);

    const RectTransform& rect = inWorld.rectTransform();
    const auto [mode, eye] = UiRectExtension::GetCanvasRenderModeAndCamera(rect);
    // The far corner of the viewport lies half a screen from the middle, where the canvas has its
    // origin.
    EXPECT_THAT(UiRectExtension::ViewportPointToLocalPoint(rect, {1, 1}, mode, eye),
                IsNear(Screen::size() / 2.0f, 0.1f));
    EXPECT_ANY_THROW(UiRectExtension::ScreenPointToLocalPoint(rect, {}, RenderMode::WorldSpace, eye));

    // A rect under no canvas is treated as an overlay without a camera.
    const auto [looseMode, looseEye] = UiRectExtension::GetCanvasRenderModeAndCamera(RectOf(Object::Create("loose")));
    EXPECT_EQ(looseMode, RenderMode::ScreenSpaceOverlay);
    EXPECT_FALSE(looseEye);
}

}
}
