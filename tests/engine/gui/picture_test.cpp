/*
 * Renders a large outlined letter, once as a label and once as world text, and counts coloured
 * pixels across the middle of the picture. Both tests expect the same widths, so the two kinds of
 * text have to agree in size and sharpness.
 */
#include "engine/core/screen.h"
#include "engine/gui/label.h"
#include "engine/gui/world_text.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

constexpr Color kFill{1, 0, 0, 1};
constexpr Color kOutline{0, 0, 1, 1};
constexpr TextStyle kStyle{.size = 600, .outlineWidth = 0.1f, .outlineColor = kOutline};

/// Draws for real, since the glyph fields and the shader that reads them have to agree.
class GuiPictureTest : public GuiTest {
protected:
    /// Checks the middle row of a picture of a capital I that is 300 pixels to the em.
    static void ExpectOutlinedStem()
    {
        Display display({.offscreen = true});
        const Bitmap picture = Renderer(display).Screenshot();
        int fill = 0, outline = 0;
        for (int x = 0; x < picture.width; ++x) {
            const Rgba8 pixel = picture.at(x, picture.height / 2);
            // Blended pixels at an edge pass neither test, so blurred edges would lower the
            // counts.
            fill += pixel.r > 240 && pixel.b < 15;
            outline += pixel.b > 240 && pixel.g < 15 && pixel.r < 15;
        }
        EXPECT_NEAR(fill, 37, 5);
        // An outline of 0.1 em is 30 pixels here, and the row crosses it on both sides of the
        // stem.
        EXPECT_NEAR(outline, 2 * 30, 4);
    }
};

TEST_F(GuiPictureTest, AMuchEnlargedLabelKeepsSharpEdgesAndItsOutlineWidth)
{
    Label& label = AddCanvas().object().AddChild("label").Add<Label>();
    label.color = kFill;
    label.SetStyle(kStyle);
    label.SetText("I");
    ExpectOutlinedStem();
}

TEST_F(GuiPictureTest, WorldTextSeenEdgeOnTurnsToTheCamera)
{
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.orthographic = true;
    // Makes the view as many units high as the screen, so that size 600 comes out as large as it
    // does for the label.
    camera.orthographicSize = Screen::height() / 2;
    WorldText& text = Object::Create("text").Add<WorldText>();
    text.object().SetPose({{0, 0, 5}, Euler(0, 90, 0)});
    text.faceCamera = true;
    text.color = kFill;
    text.SetStyle(kStyle);
    text.SetText("I");
    ExpectOutlinedStem();
}

}
}
