/*
 * Checks, through tables of inputs and expected results, how a saved level number becomes a
 * scene's build index and how typed debug text becomes a level.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/level_index.h"

namespace bonko::TubeRace {
namespace {

TEST(TubeRaceLevelIndexTest, SavedLevelsMapOntoBuildIndicesAndCyclePastTheLastScene)
{
    struct Case {
        int current, scenes, initial, index;
    };
    // With 21 scenes the last index is 20. Level 21 wraps to index 2, not 1, and level 39, which
    // is 18 further on, reaches 20 again.
    for (const Case& c : {
             Case{0, 21, 1, 1},
             Case{-3, 21, 1, 1},
             Case{7, 21, 1, 7},
             Case{20, 21, 1, 20},
             Case{21, 21, 1, 2},
             Case{38, 21, 1, 19},
             Case{39, 21, 1, 20},
             Case{5, 2, 1, 1},
             // No scene beyond the initial ones: no division by zero, the last scene.
             Case{9, 4, 3, 3},
         })
        EXPECT_EQ(ActualLevelIndex(c.current, c.scenes, c.initial), c.index) << c.current << " of " << c.scenes;
}

TEST(TubeRaceLevelIndexTest, TheDebugPanelStoresOnlyWholeLevelsFromOneAndOnlyWhenPermitted)
{
    EXPECT_EQ(DebugLevelToLoad(true, " 12 "), 12);
    EXPECT_EQ(DebugLevelToLoad(true, "+3"), 3);
    for (const char* text : {"0", "-2", "4.5", "x", "", "7a"})
        EXPECT_EQ(DebugLevelToLoad(true, text), std::nullopt) << text;
    // Text that parses is still refused without the permission.
    EXPECT_EQ(DebugLevelToLoad(false, "12"), std::nullopt);
}

}
}
