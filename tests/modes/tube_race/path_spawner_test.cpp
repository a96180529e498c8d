/*
 * Gives a PathSpawner two prefabs and two spawn points, then checks that running frames produces a
 * rider per point, on a path of its own attached to that point. The templates and points are
 * filled in before the first frame, since nothing calls the spawner explicitly.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/paths/spline_path.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/path_spawner.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRacePathSpawnerTest = EngineTest;

TEST_F(TubeRacePathSpawnerTest, EachSpawnPointGetsItsOwnPathAndAFollowerOnIt)
{
    auto& spawner = Object::Create("spawner").Add<PathSpawner>();
    spawner.pathTemplate = Prefab<SplinePath>("lane", [](Object& root) {
        const Vec3 points[] = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}};
        root.Add<SplinePath>().SetPoints(points);
    });
    spawner.followerTemplate = Prefab<PathFollower>("rider", [](Object& root) {
        root.Add<PathFollower>();
        root.AddChild("Car");
    });
    for (const float x : {-10.0f, 10.0f}) {
        Object& point = Object::Create("spawnPoint");
        point.SetPosition({x, 5, 0});
        spawner.spawnPoints.push_back(point);
    }
    RunFrames();

    const std::vector<Ref<PathFollower>> riders = Scenes::FindComponents<PathFollower>();
    ASSERT_EQ(riders.size(), 2u);
    // Riders are matched to spawn points by index, so this relies on them being found in the order
    // they were spawned.
    for (size_t i = 0; i < riders.size(); ++i) {
        const Ref<SplinePath>& path = riders[i]->racePath;
        ASSERT_TRUE(path);
        EXPECT_EQ(path->object().parent(), spawner.spawnPoints[i].get());
        // The template's points are relative to the spawn point: 20 along the lane from (-10, 5,
        // 0) is (-10, 5, 20).
        EXPECT_NEAR(glm::distance(path->PointAt(20), spawner.spawnPoints[i]->position() + Vec3(0, 0, 20)), 0, 1e-3f);
    }
    EXPECT_NE(riders[0]->racePath.get(), riders[1]->racePath.get());
}

}
}
