#include "engine/render/gl/frame_painter.h"

#include "engine/core/object.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "support/engine_test.h"

namespace bonko::gl {
namespace {

constexpr IVec2 kPixels{6, 40};

/// The bottom row first.
Bitmap ReadWindow(IVec2 corner, IVec2 size)
{
    Bitmap picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

IVec2 SizeOf(const Bitmap& picture)
{
    return {picture.width, picture.height};
}

/// Frames of nothing but a sky of one colour.
class FramePainterTest : public EngineTest {
protected:
    void DrawSky(Color color, IVec2 pixels)
    {
        Atmosphere air;
        air.sky = {color, color, color};
        const DrawList list(camera);
        painter.DrawView({.list = list, .atmosphere = air, .projection = camera.projection(), .pixels = pixels});
    }
    void FinishFrame(IVec2 pixels)
    {
        painter.EndWorld(0);
        painter.DrawOverlay({}, Vec2(pixels));
        painter.Finish();
    }
    /// The window holds a red picture of this size at `corner`, with ink bars around it.
    void ExpectRedPictureInWindow(IVec2 corner, IVec2 size)
    {
        const Bitmap shown = ReadWindow({0, 0}, size + corner + 1);
        const Rgba8 ink = ToRgba8(kInk);
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const IVec2 at = IVec2(x, y) - corner;
                const bool inside = at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y;
                const Rgba8 wanted = inside ? Rgba8{255, 0, 0, 255} : ink;
                const Rgba8 pixel = shown.at(x, y);
                ASSERT_TRUE(pixel.r == wanted.r && pixel.g == wanted.g && pixel.b == wanted.b) << x << ", " << y;
            }
        }
    }

    Display display{{.offscreen = true}};
    Camera& camera = Object::Create("camera").Add<Camera>();
    FramePainter painter;
};

TEST_F(FramePainterTest, TheWindowGetsTheLastFinishedFrameWholeWhileTheNextOneIsDrawn)
{
    EXPECT_FALSE(painter.holdsPicture());
    // The same size, and a new one in every frame, as while the window is dragged wider.
    for (const IVec2 next : {kPixels, kPixels + IVec2(3, 0), kPixels + IVec2(5, 2)}) {
        const IVec2 last = painter.holdsPicture() ? SizeOf(painter.Read()) : kPixels;
        painter.Begin(last);
        DrawSky({1, 0, 0}, last);
        FinishFrame(last);
        ASSERT_TRUE(painter.holdsPicture());

        // The next frame's world is drawn by two cameras, and kept out of the half that its overlay covers, before the
        // last is shown with bars around it.
        painter.Begin(next, 0.5f);
        DrawSky({0, 1, 0}, next);
        DrawSky({0, 1, 0}, next);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const IVec2 corner(2, 1);
        painter.Present(corner);
        ExpectRedPictureInWindow(corner, last);

        FinishFrame(next);
        const Bitmap drawn = painter.Read();
        EXPECT_EQ(SizeOf(drawn), next);
        EXPECT_EQ(drawn.at(0, 0).g, 255) << "the frame after it is finished as before";
    }
}

}
}
