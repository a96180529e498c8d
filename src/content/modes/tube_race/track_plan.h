#pragma once

#include <vector>

#include "base/json.h"
#include "base/math.h"

// A level's track as its file describes it: a chain of stretches, each turning and dropping at its own rate, laid
// out into the race path's points; then a straight finish run.
namespace bonko::TubeRace {

/// Below the path's points, the floor of the tube.
inline constexpr float kPathAboveFloor = 2;
/// The tube's cross-section is y = x² / kCurvature above its floor: the vehicles' wall roll matches it.
inline constexpr float kCurvature = 11;
/// Half the tube's width, to its rim.
inline constexpr float kTubeHalfWidth = 7;

/// The finish run: straight, gently down, with the line this far from the path's end.
inline constexpr float kFinishRunLength = 220;
inline constexpr float kFinishLineFromEnd = 80;
/// The first stretch, where the riders wait for the start.
inline constexpr float kStartRunLength = 40;

struct TrackPlan {
    /// The race path's points, in driving order, without the finish run.
    std::vector<Vec3> points;
    /// The finish run's points, after `points`.
    std::vector<Vec3> finishPoints;
};

/// Lays out `segments`, a list of `[length, turn degrees, drop]`, from `start`. A bad entry fails with its field.
TrackPlan PlanTrack(const Json& segments, Vec3 start);

}
