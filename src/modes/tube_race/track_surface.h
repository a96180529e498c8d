#pragma once

#include <optional>

#include "engine/paths/spline_path.h"
#include "modes/tube_race/motion.h"

// Where a vehicle stands on the race path and on the tube's surface; both followers place themselves with these.
namespace bonko::TubeRace {

/// The layer of the track's surface.
inline constexpr int kTrackLayer = 9;

/// The vehicle's body, its first child.
Ref<Object> FirstChild(Object& root);

/// Waits on the start line at the start distance, unrotated, until the race starts; no path leaves it where it is.
void StandAtStart(Object& root, const SplinePath* path, Motion& motion, EndOfPath end);

/// Places the root on the path at its travelled distance, without roll. Gives the body's rotation: the path's pitch
/// and yaw, rolled onto the wall at the deviation.
Quat PlaceOnPath(Object& root, const SplinePath& path, const Motion& motion, EndOfPath end);

/// The point `offsetFromGround` above the surface under the vehicle's place across the tube, if the surface is there.
std::optional<Vec3> SurfaceBelow(const Object& root, const Motion& motion, float offsetFromGround);

/// Before the start: places the root on the path and stands the body, if any, in its lane across the tube, turned and
/// rolled as it waits.
void WaitInLane(Object& root, const Ref<Object>& car, const SplinePath& path, const Motion& motion, EndOfPath end);

/// Whether the track's surface lies within `length` of `from` along `direction`.
bool TrackWithin(Vec3 from, Vec3 direction, float length);

}
