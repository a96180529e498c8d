#include "engine/render/gl/mipmaps.h"

#include <algorithm>
#include <cmath>

namespace bonko::gl {
namespace {

/// Along one side of a smaller level of a mipmap, for each pixel: the two pixels of the level above that its middle
/// lies between, and the weight of the second in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> TapsAlong(int from, int to)
{
    std::vector<Tap> taps;
    const double scale = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        const int at = int(std::floor(std::max((i + 0.5) * scale - 0.5, 0.0) * 256 + 0.5));
        const int first = std::min(at >> 8, from - 1);
        taps.push_back({first, std::min(first + 1, from - 1), first == at >> 8 ? at & 255 : 0});
    }
    return taps;
}

Rgba8 Between(Rgba8 from, Rgba8 to, int weight)
{
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t((a * (256 - weight) + b * weight + 128) >> 8);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// The level below, each pixel read filtered at its middle, across and then down, in the steps of 1/256 that the
/// software rasteriser filters with: so it makes the very pixels that the rasteriser itself would.
std::vector<Rgba8> Halved(const std::vector<Rgba8>& pixels, IVec2 size, IVec2 half)
{
    const std::vector<Tap> across = TapsAlong(size.x, half.x);
    const std::vector<Tap> down = TapsAlong(size.y, half.y);
    const auto at = [&](int x, int y) { return pixels[std::size_t(y) * std::size_t(size.x) + std::size_t(x)]; };
    std::vector<Rgba8> smaller;
    smaller.reserve(std::size_t(half.x) * std::size_t(half.y));
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            const Rgba8 upper = Between(at(column.first, row.first), at(column.second, row.first), column.weight);
            const Rgba8 lower = Between(at(column.first, row.second), at(column.second, row.second), column.weight);
            smaller.push_back(Between(upper, lower, row.weight));
        }
    }
    return smaller;
}

}

void UploadSmallerLevels(std::vector<Rgba8> pixels, IVec2 size)
{
    for (int level = 1; size != IVec2(1); ++level) {
        const IVec2 half = glm::max(size / 2, 1);
        pixels = Halved(pixels, size, half);
        size = half;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

}
