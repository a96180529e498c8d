#include "modes/tube_race/track_generator.h"

#include <algorithm>

namespace bonko::TubeRace {
void RemoveRepeats(std::vector<Vec3>& points)
{
    std::vector<Vec3> kept;
    kept.reserve(points.size());
    for (const Vec3& point : points)
        if (std::find(kept.begin(), kept.end(), point) == kept.end())
            kept.push_back(point);
    points = std::move(kept);
}

Vec3 SpawnPoint(std::span<const Vec3> path, float percent)
{
    return path[0] + (path[1] - path[0]) * percent;
}

float SpawnSpacing(int opponents)
{
    return 1.0f / static_cast<float>(opponents + 1);
}

Vec3 PlacedModule::ToWorld(Vec3 local) const
{
    return position + AngleAxis(yaw, kUp) * local;
}

std::vector<Vec3> PlacedModule::Path() const
{
    std::vector<Vec3> world;
    world.reserve(module->path.size());
    for (const Vec3& point : module->path)
        world.push_back(ToWorld(point));
    return world;
}

PlacedModule PlacedModule::Attach(const ModuleLayout& next) const
{
    return {.module = &next, .position = ToWorld(module->endLinkPosition), .yaw = yaw + module->endLinkYaw};
}

void TobogganPlan::Build(const PlacedModule& endPoint, std::span<const ModuleLayout> types,
                         const ModuleLayout& startModule, RandomGenerator& random)
{
    totalPath.clear();
    modules.clear();
    PlacedModule current = endPoint;
    const auto place = [&](const ModuleLayout& module) {
        current = current.Attach(module);
        modules.push_back(current);
        const std::vector<Vec3> points = current.Path();
        totalPath.insert(totalPath.begin(), points.begin(), points.end());
    };
    for (int iterations = 1; iterations < length; ++iterations)
        place(types[random.Range(0, static_cast<int>(types.size()))]);
    place(startModule);
    RemoveRepeats(totalPath);
}

Vec3 TobogganPlan::SpawnOneCharacter()
{
    const Vec3 at = SpawnPoint(totalPath, spawnPosPercent);
    spawnPosPercent += SpawnSpacing(AINumber);
    return at;
}

}
