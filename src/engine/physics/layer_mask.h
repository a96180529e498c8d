/*
 * Builds and tests bit masks of layers, numbered 0 to 31; layer 3 has the value 8.
 */
#pragma once

#include <cstdint>

namespace bonko {

/// One bit for each object layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

constexpr bool InMask(LayerMask mask, int layer)
{
    return (mask & MaskOf(layer)) != 0;
}

}
