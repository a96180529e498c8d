/*
 * Fills small textures with known pixels, has CopyPainter draw them into the window or into
 * another target, and reads the result back. The read takes whatever is bound at that moment, so
 * both tests depend on a copy leaving its destination bound.
 */
#include "engine/render/gl/copy_painter.h"

#include "engine/platform/display.h"
#include "support/engine_test.h"

namespace bonko::gl {
namespace {

/// Reads a rectangle of what is bound, bottom row first.
Bitmap ReadBound(IVec2 corner, IVec2 size)
{
    Bitmap picture(size.x, size.y);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Fill(const Target& target, const Bitmap& picture)
{
    target.BindAsTexture();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

class CopyPainterTest : public EngineTest {
protected:
    // Declared before the painter, as members are built in order and destroyed in reverse: the GL
    // context must be there for as long as the painter is.
    Display display{{.offscreen = true}};
    CopyPainter copies;
};

TEST_F(CopyPainterTest, TheWindowGetsThePicturePixelForPixelAtItsCorner)
{
    Bitmap picture(7, 5);
    // Red tells the column and green the row, so a picture that is shifted or flipped cannot pass;
    // the largest value, 4 * 50 = 200, still fits a byte.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = {std::uint8_t(x * 30), std::uint8_t(y * 50), std::uint8_t(x * y * 7), 255};
    }
    const Target target(Target::Kind::Flat, {picture.width, picture.height});
    Fill(target, picture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const IVec2 corner(3, 2);
    copies.CopyToWindow(target, corner);

    // One pixel more on each side shows that the blue around the picture is untouched, which is
    // why the picture starts at 1, 1 here.
    const Bitmap shown = ReadBound(corner - 1, IVec2(picture.width, picture.height) + 2);
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const bool inside = x > 0 && y > 0 && x <= picture.width && y <= picture.height;
            const Rgba8 wanted = inside ? picture.at(x - 1, y - 1) : Rgba8{0, 0, 255, 255};
            const Rgba8 pixel = shown.at(x, y);
            EXPECT_TRUE(pixel.r == wanted.r && pixel.g == wanted.g && pixel.b == wanted.b) << x << ", " << y;
        }
    }
}

TEST_F(CopyPainterTest, AHalfSizeCopyAveragesEachSquareOfFourPixels)
{
    // The mean is (0 + 100 + 200 + 100) / 4 = 100 for red, 80 for green and 100 for blue. No pixel
    // has a green of 80, so picking one instead of averaging would show.
    const Rgba8 square[] = {{0, 40, 200, 255}, {100, 40, 0, 255}, {200, 120, 200, 255}, {100, 120, 0, 255}};
    Bitmap picture(4, 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = square[y % 2 * 2 + x % 2];
    }
    const Target target(Target::Kind::Flat, {picture.width, picture.height});
    Fill(target, picture);
    const Target small(Target::Kind::Flat, {2, 2});
    copies.Copy(target, small);

    const Bitmap shown = ReadBound({0, 0}, small.size());
    for (const Rgba8 pixel : shown.pixels) {
        EXPECT_NEAR(pixel.r, 100, 1);
        EXPECT_NEAR(pixel.g, 80, 1);
        EXPECT_NEAR(pixel.b, 100, 1);
    }
}

}
}
