#pragma once

#include <span>

#include "base/math.h"

// The follower of the generated toboggan: it runs along the run's waypoints as a polyline, not a smooth path.
namespace bonko::TubeRace {

class WaypointRun {
public:
    int actualWaypoint = 0;
    Vec3 posOnPath{0.0f};

    int nextWaypoint() const { return actualWaypoint + 1; }

    /// One frame's `step` along the polyline. A point is passed once the follower's projection reaches the segment's
    /// end; a segment of no length is passed at once. True on the frame it reaches the last point, after which it never
    /// moves again.
    bool Advance(std::span<const Vec3> totalPath, float step);

    /// Back on the run after a flight, at the nearest waypoint, the earliest of equals.
    void LandNear(std::span<const Vec3> totalPath, Vec3 at);
};

/// The spherical interpolation between two points seen from the origin: direction and length each eased.
Vec3 SlerpPoint(Vec3 from, Vec3 to, float t);

}
