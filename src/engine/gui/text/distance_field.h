#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bonko {

/// For each pixel of an anti-aliased shape (0 outside, 255 inside), its distance in pixels from the shape's edge:
/// positive inside, negative outside.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width, int height);

}
