/*
 * Checks the path from UTF-8 bytes to glyphs on screen: decoding, glyph lookup, line breaking,
 * shrinking to fit and the distance field. Layout is judged by line counts and extents, with
 * widths measured from the font itself so that no glyph size is written down here.
 */
#include "base/utf8.h"
#include "engine/gui/text/distance_field.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/text_layout.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, LinesBreakAtNewlinesThenBlanksThenAnywhere)
{
    const TextStyle style{.wrap = true};
    const float width = MeasureText("mmm mmm", style, 1e6f).x;
    // The limit is exactly the width of "mmm mmm". Trailing blanks may hang over it without
    // starting a line or counting in the extent, an empty line between two newlines counts, and a
    // word of 13 letters with no blank is cut into 6, 6 and 1.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"mmm mmm", 1}, {"mmm mmm   ", 1}, {"mmm mmmm", 2}, {"m\n\nm", 3}, {"mmmmmmmmmmmmm", 3},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(text, style, {width, 1000});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.extent.x, width + 0.1f) << text;
    }
    // Even with no width at all a line takes one glyph, so the layout always moves on and ends.
    EXPECT_EQ(LayOutText("mm", style, {0, 0}).lineCount, 2);
}

TEST_F(TextTest, TextShrinksNoFurtherThanItMustAndNeverBelowItsMinimum)
{
    const TextStyle style{.size = 80, .wrap = true, .minSize = 20, .outlineWidth = 0.1f};
    EXPECT_EQ(LayOutText("OK", style, {300, 200}).fontSize, 80);
    // The box is too small even at the minimum size, and the text then overflows instead of
    // shrinking further.
    EXPECT_EQ(LayOutText("Congratulations", style, {50, 20}).fontSize, 20);

    // A word that would fit on one line when smaller is shrunk, not cut, and it ends up filling
    // nearly the whole 300.
    const TextLayout word = LayOutText("Congratulations", style, {300, 200});
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_NEAR(word.extent.x, 298, 2.1f);
}

TEST_F(TextTest, BothFacesCoverVietnameseAndBadTextStillShows)
{
    // E1 opens a sequence of three bytes, but z cannot continue it: the broken start becomes one
    // replacement character and z survives. The lone continuation byte 80 becomes another.
    EXPECT_EQ(DecodeUtf8("aệ\xE1z\x80"), U"aệ\uFFFDz\uFFFD");
    for (const Typeface typeface : {Typeface::Body, Typeface::Title}) {
        const Font& font = Font::Get(typeface);
        // A missing character is given the glyph of '?', so a different index proves that the font
        // has its own.
        EXPECT_NE(font.Find(U'ệ').index, font.Find('?').index);
        EXPECT_EQ(font.Find(U'\U0001F600').index, font.Find('?').index);
    }
}

TEST_F(TextTest, DistancesFromADiscAreTrueToAFractionOfATexel)
{
    constexpr int kSide = 48, kReach = 10;
    constexpr float kScale = FineCoverage::kPixelsPerTexel;
    // Positive inside the disc and negative outside, in texels. Times kScale plus a half, it
    // becomes the coverage of a fine pixel, with a ramp one pixel wide at the edge.
    const auto exact = [](Vec2 texels) { return 12.3f - glm::distance(texels, Vec2(20.4f, 26.7f)); };
    FineCoverage disc({kSide, kSide});
    for (int y = 0; y < disc.size.y; ++y) {
        for (int x = 0; x < disc.size.x; ++x)
            disc.at(x, y) = std::uint8_t(Clamp01(exact((Vec2(x, y) + 0.5f) / kScale) * kScale + 0.5f) * 255);
    }

    const std::vector<float> distances = SignedDistances(disc, kReach);
    // Samples lie at texel centres, row by row. Beyond the reach the value is clamped: near the
    // centre 12.3 becomes 10.
    for (int i = 0; i < kSide * kSide; ++i)
        ASSERT_NEAR(distances[i], Clamp<float>(exact(Vec2(i % kSide, i / kSide) + 0.5f), -kReach, kReach), 0.12f) << i;
}

}
}
