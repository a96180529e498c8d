/*
 * Converts float colours to four bytes and compares each result exactly, covering clamping below 0
 * and above 1 as well as rounding.
 */
#include "engine/render/triangle_batch.h"

#include <gtest/gtest.h>

namespace bonko {
namespace {

TEST(TriangleBatchTest, AColourPacksIntoBytesClampedAndRoundedChannelByChannel)
{
    // 0.998 and 0.999 give 254.49 and 254.75: the first must not round up to 255, the second must.
    const std::pair<Color, Rgba8> cases[] = {
        {{0.5f, 0.999f, 0.998f, 0.2f}, {128, 255, 254, 51}},
        {{-0.25f, 1.5f, 0, 1}, {0, 255, 0, 255}},
        {{2, -1, 1, 0}, {255, 0, 255, 0}},
    };
    // 0.5 gives 127.5 and rounds up to 128, while 0.2 gives exactly 51.
    for (const auto& [color, bytes] : cases) {
        const Rgba8 packed = ToRgba8(color);
        // The int casts print the channels as numbers instead of characters.
        EXPECT_EQ(packed, bytes) << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a << " gave "
                                 << int(packed.r) << ' ' << int(packed.g) << ' ' << int(packed.b) << ' '
                                 << int(packed.a);
    }
}

}
}
