#pragma once

#include <memory>
#include <vector>

#include "engine/core/prefab.h"

namespace bonko {
class Sprite;
}

namespace bonko::prototype {

/// The six weapons and the tank caller, by weapon number.
std::vector<Prefab<>> WeaponTemplates();
std::vector<std::shared_ptr<Sprite>> WeaponIcons();
/// The flying coin that a hit pays.
Prefab<> CoinEffect();

/// The resource "atkTank".
void RegisterTank();

}
