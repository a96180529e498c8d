#pragma once

namespace bonko::playground {

/// The ragdoll and the wall behind him.
inline constexpr int kTargetLayer = 12;
/// Bullets and thrown toys, which pass through each other.
inline constexpr int kShotLayer = 13;

}
