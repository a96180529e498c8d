/*
 * Cleans the waypoint list and computes spawn places along its first segment.
 */
#include "modes/tube_race/track_generator.h"

#include <algorithm>

namespace bonko::TubeRace {
void RemoveRepeats(std::vector<Vec3>& points)
{
    std::vector<Vec3> kept;
    kept.reserve(points.size());
    // Compares with all kept points, not just the previous one: A, B, A becomes A, B.
    for (const Vec3& point : points)
        if (std::find(kept.begin(), kept.end(), point) == kept.end())
            kept.push_back(point);
    points = std::move(kept);
}

// The path must hold at least two points.
Vec3 SpawnPoint(std::span<const Vec3> path, float percent)
{
    return path[0] + (path[1] - path[0]) * percent;
}

float SpawnSpacing(int opponents)
{
    // Five opponents give a spacing of 1/6.
    return 1.0f / static_cast<float>(opponents + 1);
}

}
