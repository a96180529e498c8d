/*
 * Checks a texture loaded by asset name from an SVG that each test writes first. Pixels are drawn
 * by the first bitmap() call, so updates made earlier have to wait for that drawing, and the size
 * has to outlive the pixels.
 */
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using TextureTest = EngineTest;

constexpr std::string_view kRedBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#f00"/></svg>)";

TEST_F(TextureTest, APictureIsDrawnWhenFirstNeededAndKeepsItsSizeOnceItsPixelsHaveGone)
{
    WriteAsset("textures/bar.svg", kRedBar);
    const auto bar = Resources::Require<Texture>("textures/bar");
    // A single blue pixel goes to column 3, row 1, the last one of the 4 by 2 picture.
    bar->Update(Bitmap(1, 1, {0, 0, 255, 255}), 3, 1);

    const Bitmap& pixels = bar->bitmap();
    ASSERT_EQ(pixels.width, 4);
    ASSERT_EQ(pixels.height, 2);
    EXPECT_EQ(pixels.at(0, 0).r, 255);
    // An update made before the picture was drawn lands on top of it.
    EXPECT_EQ(pixels.at(3, 1).b, 255);
    EXPECT_EQ(pixels.at(3, 1).r, 0);

    bar->ForgetPixels();
    EXPECT_EQ(bar->width(), 4);
    EXPECT_EQ(bar->height(), 2);
}

TEST_F(TextureTest, ABrokenPictureIsLoggedByNameAndDrawsClear)
{
    WriteAsset("textures/broken.svg", "<svg width=");
    const auto broken = Resources::Require<Texture>("textures/broken");

    const Bitmap& pixels = broken->bitmap();
    EXPECT_EQ(log.TakeErrors("textures/broken.svg"), 1);
    // Text that cannot be parsed still yields one pixel, so at(0, 0) below has something to read.
    ASSERT_EQ(pixels.pixels.size(), 1u);
    EXPECT_EQ(pixels.at(0, 0).a, 0);
}

}
}
