#pragma once

#include <span>
#include <vector>

#include "base/math.h"

// The toboggan generator's arithmetic: its run of waypoints and where the riders spawn on its start.
namespace bonko::TubeRace {

/// Keeps the first of exactly equal points, in order.
void RemoveRepeats(std::vector<Vec3>& points);

/// Where a rider spawns: `percent` of the way along the run's first segment.
Vec3 SpawnPoint(std::span<const Vec3> path, float percent);

/// The share of the first segment between two spawns, for `opponents` and the player.
float SpawnSpacing(int opponents);

}
