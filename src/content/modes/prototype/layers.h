#pragma once

namespace bonko::prototype {

/// The weapons, which pass through each other.
inline constexpr int kShotLayer = 13;
/// The character's limbs, which stand on the ground without touching it.
inline constexpr int kBodyLayer = 14;
inline constexpr int kGroundLayer = 15;
/// What guns fire: bullets, beams and flames, which pass through each other and the weapons.
inline constexpr int kProjectileLayer = 16;
/// The sphere around him that sounds as weapons come in. Shots pass it unseen, so that it does not stop a beam.
inline constexpr int kHitSoundLayer = 17;

}
