#pragma once

#include <memory>
#include <vector>

#include "engine/core/prefab.h"

namespace bonko {
class AssetHolder;
class Sprite;
}

namespace bonko::prototype {

/// The six weapons and the tank caller, by weapon number.
std::vector<Prefab<>> WeaponTemplates();
std::vector<std::shared_ptr<Sprite>> WeaponIcons();
/// The flying coin that a hit pays.
Prefab<> CoinEffect();
/// Loads now what the weapons, their shots, the tank and the coin load when first used, and keeps it loaded: the
/// first throw or shot of each would otherwise wait a millisecond for its model.
void HoldWeaponAssets(AssetHolder& holder);

/// The resource "atkTank".
void RegisterTank();

}
