#pragma once

namespace bonko::prototype {

/// Bullets and thrown toys, which pass through each other.
inline constexpr int kShotLayer = 13;
/// The character's limbs, which stand on the ground without touching it.
inline constexpr int kBodyLayer = 14;
inline constexpr int kGroundLayer = 15;

}
