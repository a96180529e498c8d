/*
 * Checks how anchored rectangles are placed, resized, moved and reparented, and that a canvas seen
 * by a camera agrees with one laid over the screen. Each test builds a small tree under a canvas,
 * changes it and compares the result in layout units. The expected numbers rest on a layout 1080
 * wide, which is not the window's own pixel count.
 */
#include "engine/core/screen.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/gui/widget.h"
#include "engine/render/camera.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

using RectTransformTest = GuiTest;

struct SizeWatcher : Widget {
    std::vector<Vec2> sizes;
    void OnSizeChanged() override { sizes.push_back(rectTransform().size()); }
};

TEST_F(RectTransformTest, AnchorsFollowTheScreenAndOnlyAResizeRunsTheHook)
{
    Object& canvas = AddCanvas().object();
    RectTransform& corner = AddRect(canvas, "corner");
    // The anchor (1, 1) is the parent's top right corner, at (1080, 1920) here. The rectangle's
    // own top right corner sits at the offset from it: 1080 - 20 = 1060 and 1920 - 30 = 1890.
    corner.Place({1, 1}, {-20, -30}, {100, 50});
    RectTransform& sheet = AddRect(canvas, "sheet");
    sheet.Stretch(10);
    const auto& cornerWatcher = corner.object().Add<SizeWatcher>();
    const auto& sheetWatcher = sheet.object().Add<SizeWatcher>();
    EXPECT_EQ(corner.screenRect(), (Rect{{960, 1840}, {1060, 1890}}));

    // The layout stays 1080 wide and becomes 720 * 1080 / 540 = 1440 high, so the corner's top
    // edge moves to 1440 - 30 = 1410.
    Screen::SetWindowSize({540, 720});
    RunFrames(2);
    EXPECT_EQ(corner.screenRect(), (Rect{{960, 1360}, {1060, 1410}}));
    // A single entry after two frames: neither adding the watcher nor a frame without a change may
    // run the hook.
    EXPECT_THAT(sheetWatcher.sizes, testing::ElementsAre(Vec2(1060, 1420)));
    EXPECT_TRUE(cornerWatcher.sizes.empty());
}

TEST_F(RectTransformTest, APositionWrittenFromOutsideBecomesTheAnchoredPosition)
{
    RectTransform& parent = RectOf(AddPanel(AddCanvas().object(), "parent", {0, 0}, {400, 400}));
    RectTransform& child = AddRect(parent.object(), "child");
    child.Place({1, 0}, {0, 0}, {10, 10});

    child.object().SetLocalPosition({300, 25, 0});
    // The anchor lies at x = 400, the parent's right edge, so 300 is stored as 300 - 400 = -100.
    // Widening the parent to 600 then gives 600 - 100 = 500.
    EXPECT_EQ(child.anchoredPosition(), Vec2(-100, 25));
    parent.SetSize({600, 400});
    EXPECT_EQ(child.object().localPosition(), Vec3(500, 25, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchoring)
{
    Object& canvas = AddCanvas().object();
    Object& small = AddPanel(canvas, "small", {0, 0}, {200, 200});
    Object& large = AddPanel(canvas, "large", {300, 300}, {600, 600});
    // Keeping the local pose keeps the inset of 10, so the child takes on the large panel's span
    // of 300 to 900 and covers 310 to 890.
    for (const auto& [keep, expected] : {std::pair{Keep::WorldPose, Rect{{10, 10}, {190, 190}}},
                                         std::pair{Keep::LocalPose, Rect{{310, 310}, {890, 890}}}}) {
        RectTransform& child = AddRect(small, "child");
        child.Stretch(10);
        child.object().SetParent(large, keep);
        EXPECT_EQ(child.screenRect(), expected);
    }
}

TEST_F(RectTransformTest, ACameraCanvasCoversTheScreenJustAsAnOverlayDoes)
{
    Camera& camera = Object::Create("camera").Add<Camera>();
    // A tilted, displaced camera shows that the result does not depend on where the camera stands.
    camera.object().SetPose({{3, 4, 5}, Euler(20, 130, 0)});
    Canvas& canvas = AddCanvas();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    Object& panel = AddPanel(canvas.object(), "panel", {100, 200}, {300, 400});
    RunFrames();

    EXPECT_LT(glm::distance(RectOf(panel).screenRect().max, Vec2(400, 600)), 0.1f);
    EXPECT_LT(glm::distance(RectOf(panel).ScreenToLocal({150, 260}), Vec2(50, 60)), 0.1f);
    EXPECT_EQ(GuiRaycast::Top({390, 590}).get(), &panel);
    // The panel ends at x = 100 + 300 = 400, so 390 hits it and 410 does not.
    EXPECT_FALSE(GuiRaycast::Top({410, 590}));
}

}
}
