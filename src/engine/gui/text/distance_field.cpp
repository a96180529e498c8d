/*
 * Turns a shape on a fine raster into a coarser field of signed distances. Each point on the
 * outline lowers the squared distances of the texels around it, and a last pass takes the roots
 * and sets the signs. The work therefore grows with the length of the outline, not with every pair
 * of texel and point.
 */
#include "engine/gui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace bonko {
namespace {

constexpr int kScale = FineCoverage::kPixelsPerTexel;
// Falls between 127 and 128, so no pixel lies exactly on the edge, and the division in
// `EdgePoints` is not by zero.
constexpr float kHalfCovered = 127.5f;

/// Where coverage passes a half between neighbouring pixels, in texels from the first texel's centre. These lie between
/// the pixels, which keeps a thick outline round where distances to pixel centres would give it facets.
std::vector<Vec2> EdgePoints(const FineCoverage& shape)
{
    std::vector<Vec2> points;
    const auto addCrossing = [&](IVec2 pixel, IVec2 step) {
        const float here = shape.at(pixel.x, pixel.y) - kHalfCovered;
        const float next = shape.at(pixel.x + step.x, pixel.y + step.y) - kHalfCovered;
        // Between pixel 4 at 255 and pixel 5 at 0 the crossing is halfway, at 4.5. Less 1 for the
        // centre of the first texel, and divided by 3, that is about 1.17 texels.
        if (here * next < 0)
            points.push_back((Vec2(pixel - kScale / 2) + Vec2(step) * (here / (here - next))) / float(kScale));
    };
    for (int y = 0; y + 1 < shape.size.y; ++y) {
        for (int x = 0; x + 1 < shape.size.x; ++x) {
            addCrossing({x, y}, {1, 0});
            addCrossing({x, y}, {0, 1});
        }
    }
    return points;
}

}

FineCoverage::FineCoverage(IVec2 texels) : size(texels * kScale), pixels(size.x * size.y) {}

std::vector<float> SignedDistances(const FineCoverage& shape, int reach)
{
    const IVec2 texels = shape.size / kScale;
    // Starting at the square of `reach` caps the result: a texel that no point comes near ends at
    // plus or minus `reach`.
    std::vector<float> field(texels.x * texels.y, float(reach * reach));
    for (const Vec2 point : EdgePoints(shape)) {
        // Only texels that can be within reach are visited: for a point at 10.3 and a reach of 4
        // these are 7 to 14, as 6 and 15 are more than 4 away.
        const IVec2 first = glm::max(IVec2(point) - reach + 1, 0);
        const IVec2 last = glm::min(IVec2(point) + reach, texels - 1);
        for (int y = first.y; y <= last.y; ++y) {
            float* squares = &field[y * texels.x];
            const float dy = float(y) - point.y;
            for (int x = first.x; x <= last.x; ++x)
                squares[x] = std::min(squares[x], (float(x) - point.x) * (float(x) - point.x) + dy * dy);
        }
    }

    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float& value = field[y * texels.x + x];
            const bool inside = shape.at(x * kScale + kScale / 2, y * kScale + kScale / 2) > kHalfCovered;
            value = inside ? std::sqrt(value) : -std::sqrt(value);
        }
    }
    return field;
}

}
