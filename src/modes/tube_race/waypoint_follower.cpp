/*
 * Moves a position along a chain of waypoints and interpolates points on an arc. Advance keeps the
 * index of the last passed waypoint together with the position, and LandNear resets both so that
 * they agree again.
 */
#include "modes/tube_race/waypoint_follower.h"

#include <algorithm>
#include <cmath>

namespace bonko::TubeRace {

bool WaypointRun::Advance(std::span<const Vec3> totalPath, float step)
{
    if (nextWaypoint() >= static_cast<int>(totalPath.size()))
        return false;
    const Vec3 from = totalPath[actualWaypoint];
    const Vec3 segment = totalPath[nextWaypoint()] - from;
    const float length = glm::length(segment);
    // On a segment of 10 with steps of 4 the position goes to 4, 8 and 12; the fourth call passes
    // the waypoint without moving.
    if (length > 0 && std::abs(glm::dot(posOnPath - from, segment / length)) < length) {
        posOnPath += segment / length * step;
        return false;
    }
    ++actualWaypoint;
    return actualWaypoint == static_cast<int>(totalPath.size()) - 1;
}

// The path must hold at least one point.
void WaypointRun::LandNear(std::span<const Vec3> totalPath, Vec3 at)
{
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(totalPath.size()); ++i)
        if (glm::distance(totalPath[i], at) < glm::distance(totalPath[nearest], at))
            nearest = i;
    actualWaypoint = nearest;
    posOnPath = totalPath[nearest];
}

Vec3 SlerpPoint(Vec3 from, Vec3 to, float t)
{
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength == 0 || toLength == 0)
        return glm::mix(from, to, t);
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos gives no number.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = glm::mix(fromLength, toLength, t);
    if (angle < 1e-5f)
        return glm::normalize(glm::mix(a, b, t)) * length;
    // Opposite directions define no single arc and make the sine below vanish, so the point goes
    // straight across.
    if (std::abs(angle - kPi) < 1e-5f)
        return glm::mix(from, to, t);
    return (a * std::sin((1 - t) * angle) + b * std::sin(t * angle)) / std::sin(angle) * length;
}

}
