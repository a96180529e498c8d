#pragma once

#include "engine/physics/layer_mask.h"

namespace bonko::HideAndSeek::Utils::LayerUtils {

/// The layer of walls, props and seekers.
inline constexpr int kDefaultLayer = 0;
/// The layer of hiders, which seekers catch.
inline constexpr int kVictimLayer = 11;

constexpr int GetVictimLayer(bool isVictim)
{
    return isVictim ? kVictimLayer : kDefaultLayer;
}
constexpr LayerMask GetVictimLayerMask()
{
    return MaskOf(kVictimLayer);
}
constexpr LayerMask GetDoorsLayerMask()
{
    return MaskOf(kDefaultLayer) | MaskOf(kVictimLayer);
}
constexpr LayerMask GetRadarAllLayerMask()
{
    return kAllLayers & ~MaskOf(kVictimLayer);
}

}
