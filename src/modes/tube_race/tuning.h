#pragma once

// The values a level gives its vehicles. The components' own defaults cannot be raced on: a tube 2 wide, a cap of 7
// and a flight of 1 per second; every level starts from these instead.
namespace bonko::TubeRace::Tuning {

inline constexpr float kMaxSpeed = 50;
inline constexpr float kAcceleration = 10;
inline constexpr float kTobogganWidth = 11;
inline constexpr float kEjectionForce = 12;
inline constexpr float kFlyingSpeed = 40;
inline constexpr float kFallSpeed = 0.3f;
inline constexpr float kDragControl = 0.2f;
inline constexpr float kEjectionThreshold = 0.9f;

/// The cap every landing boost falls back to, whatever the cap was before it.
inline constexpr float kCapAfterBoost = 50;
inline constexpr float kBoostExtraSpeed = 10;
inline constexpr float kBoostSeconds = 1.5f;
/// The fall's rate grows by this per second up to its limit; a frame's fall is the rate times 60 times dt.
inline constexpr float kFallGrowth = 0.1f;
inline constexpr float kFallLimit = 0.525f;

}
