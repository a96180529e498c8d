#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "base/random.h"

// The procedural toboggan: modules chained end to end into one run of waypoints, and the riders spawned on its start.
namespace bonko::TubeRace {

/// A module template, in its own frame.
struct ModuleLayout {
    /// The module's waypoints in driving order.
    std::vector<Vec3> path;
    /// Where the next module attaches, and the yaw it turns by there, degrees.
    Vec3 endLinkPosition{0.0f};
    float endLinkYaw = 0;
};

/// A module placed in the world: the template, where its frame stands and its yaw, degrees.
struct PlacedModule {
    const ModuleLayout* module = nullptr;
    Vec3 position{0.0f};
    float yaw = 0;

    Vec3 ToWorld(Vec3 local) const;
    std::vector<Vec3> Path() const;
    /// The next module's frame.
    PlacedModule Attach(const ModuleLayout& next) const;
};

/// Keeps the first of exactly equal points, in order.
void RemoveRepeats(std::vector<Vec3>& points);

/// Where a rider spawns: `percent` of the way along the run's first segment.
Vec3 SpawnPoint(std::span<const Vec3> path, float percent);

/// The share of the first segment between two spawns, for `opponents` and the player.
float SpawnSpacing(int opponents);

/// The run planned from module layouts, apart from the scene.
class TobogganPlan {
public:
    /// The modules placed, `length` − 1 drawn from the types and then the start module.
    int length = 10;
    /// The opponents the spawn spacing is planned for.
    int AINumber = 5;

    /// Chains the run onto `endPoint`, whose own module gives no points. Each new module's points go in front, so
    /// the run starts at the start module. Exactly repeated points are kept once.
    void Build(const PlacedModule& endPoint, std::span<const ModuleLayout> types, const ModuleLayout& startModule,
               RandomGenerator& random);

    /// Where the next rider stands: the first spawns on the run's first point, each later one further along its
    /// first segment.
    Vec3 SpawnOneCharacter();

    const std::vector<Vec3>& TotalPath() const { return totalPath; }
    const std::vector<PlacedModule>& placed() const { return modules; }

private:
    std::vector<Vec3> totalPath;
    std::vector<PlacedModule> modules;
    float spawnPosPercent = 0;
};

}
