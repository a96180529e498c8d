#pragma once

#include "base/math.h"

#include <cstdint>
#include <vector>

namespace bonko {

/// An anti-aliased shape on a raster that is finer than the distance field to be made of it.
struct FineCoverage {
    /// Odd, so that the centre of each texel is the centre of a pixel.
    static constexpr int kPixelsPerTexel = 3;

    /// Empty, for a field of this many texels.
    explicit FineCoverage(IVec2 texels);

    /// 0 outside, 255 inside.
    std::uint8_t& at(int x, int y) { return pixels[y * size.x + x]; }
    std::uint8_t at(int x, int y) const { return pixels[y * size.x + x]; }

    IVec2 size;
    std::vector<std::uint8_t> pixels;
};

/// Row by row, each texel's distance from the shape's edge in texels: positive inside, and never beyond `reach`.
std::vector<float> SignedDistances(const FineCoverage& shape, int reach);

}
