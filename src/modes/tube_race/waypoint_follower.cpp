#include "modes/tube_race/waypoint_follower.h"

namespace bonko::TubeRace {

bool Movements::Advance(std::span<const Vec3> totalPath, float dt)
{
    if (nextWaypoint() >= static_cast<int>(totalPath.size()))
        return false;
    const Vec3 from = totalPath[actualWaypoint];
    const Vec3 segment = totalPath[nextWaypoint()] - from;
    const float along = glm::dot(posOnPath - from, glm::normalize(segment));
    if (std::abs(along) < glm::length(segment)) {
        posOnPath += glm::normalize(segment) * speed * speedMultiplicator * dt;
        return false;
    }
    ++actualWaypoint;
    return actualWaypoint == static_cast<int>(totalPath.size()) - 1;
}

void Movements::LandNear(std::span<const Vec3> totalPath, Vec3 at)
{
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(totalPath.size()); ++i)
        if (glm::distance(totalPath[i], at) < glm::distance(totalPath[nearest], at))
            nearest = i;
    actualWaypoint = nearest;
    onPath = true;
    posOnPath = totalPath[nearest];
}

}
