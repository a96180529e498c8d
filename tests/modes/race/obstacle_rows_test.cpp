/*
 * Checks the race's obstacle spawner and its speed table in the real race scene. One test fills
 * the road twice, with and without double rows, and measures the rows it gets; the other reads the
 * speed for chosen scores.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "modes/race/race_mode.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// The rows of the race's own spawner, by their local z: each obstacle's left and right edge.
std::map<float, std::vector<std::pair<float, float>>> Rows(const ObstacleSpawner& spawner)
{
    // Keyed by the exact z, so blocks count as one row only if their z is identical.
    std::map<float, std::vector<std::pair<float, float>>> rows;
    for (const auto& info : spawner.ListObstacleInfo()) {
        const Vec3 at = info.obstacle->object().localPosition();
        const float half = info.obstacle->SizeX() / 2;
        rows[at.z].emplace_back(at.x - half, at.x + half);
    }
    return rows;
}

TEST(ObstacleRowsTest, RowsKeepTheirGapOnTheRoadAndEachHasItsTriggerJustBeyond)
{
    playtest::Driver game({.launch = {.scene = "Race"}});
    const Ref<RaceMode> mode = Scenes::FindComponent<RaceMode>();
    ObstacleSpawner& spawner = *mode->obstacleSpawner;

    for (const bool doubles : {false, true}) {
        spawner.allowDoubleObstaclePerRow = doubles;
        // Rebuilds the road under the flag just set; the rows already there were made under the
        // old one.
        spawner.ClearAndPrewarm();
        const auto rows = Rows(spawner);
        bool sawDouble = false;
        for (const auto& [z, blocks] : rows) {
            EXPECT_LE(blocks.size(), doubles ? 2u : 1u) << z;
            sawDouble |= blocks.size() == 2;
            for (const auto& [left, right] : blocks) {
                EXPECT_GE(left, -spawner.pathWidth / 2);
                EXPECT_LE(right, spawner.pathWidth / 2);
            }
            if (blocks.size() == 2) {
                // Works in whichever order the blocks come: for -3 to -1 and 1 to 2 it is 1 - (-1)
                // = 2.
                const float gap =
                    std::max(blocks[0].first, blocks[1].first) - std::min(blocks[0].second, blocks[1].second);
                EXPECT_GE(gap, spawner.minSpace);
            }
        }
        // Also makes sure that a double row came up at all, as the gap check would otherwise have
        // tested nothing.
        EXPECT_EQ(sawDouble, doubles);
        ASSERT_EQ(spawner.ListPassObstacleTrigger().size(), static_cast<size_t>(spawner.prewarmObstacleCount));
        for (size_t row = 0; row < spawner.ListPassObstacleTrigger().size(); ++row)
            EXPECT_FLOAT_EQ(spawner.ListPassObstacleTrigger()[row]->localPosition().z,
                            static_cast<float>(row) * spawner.ObstacleDistance() + 1);
    }
}

TEST(ObstacleRowsTest, TheSpeedStepsUpEveryTenPointsUpToItsCap)
{
    playtest::Driver game({.launch = {.scene = "Race"}});
    const Ref<RaceMode> mode = Scenes::FindComponent<RaceMode>();
    // Starts at 10 and adds 1 for ten full points: 249 gives 10 + 24 = 34. The cap of 35 is
    // reached at 250 and still holds at 900.
    const std::pair<int, float> table[] = {{0, 10}, {9, 10}, {10, 11}, {19, 11}, {249, 34}, {250, 35}, {900, 35}};
    for (const auto& [score, speed] : table)
        EXPECT_FLOAT_EQ(mode->SpeedForScore(score), speed) << score;
}

}
}
