/*
 * Checks how a level's JSON becomes a grid of cells, and whether its places can be reached on
 * foot. Small grids written in the tests pin down coordinates and refusals, and the shipped level
 * files are then read through the same LevelGrid::Read.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/core/data_file.h"
#include "modes/hide_and_seek/level_grid.h"
#include "support/engine_test.h"

namespace bonko::HideAndSeek {
namespace {

LevelGrid GridOf(std::string_view text)
{
    return LevelGrid::Read(Json::Parse(text, "level"));
}

TEST(HideAndSeekLevelGrid, ReadsCellsAroundTheOriginAndChecksWhatCanBeReached)
{
    const LevelGrid grid = GridOf(R"({"theme": "test", "duration": 30, "cell": 2,
        "grid": ["#####", "#S.c#", "#S#D", "#S#c#", "#####"]})");
    EXPECT_EQ(grid.Columns(), 5);
    EXPECT_EQ(grid.Cell(4, 2), ' ') << "short rows are padded with outside";
    // Cell (2, 2) is the middle of five by five, so it lies on the origin. One column left is x =
    // -2, and one row up is z = +2.
    EXPECT_EQ(grid.CellCentre(2, 2), Vec3(0, 0, 0));
    EXPECT_EQ(grid.CellCentre(1, 1), Vec3(-2, 0, 2));
    // The open cells have centres from -2 to 2, and half a cell of 1 is added on each side.
    EXPECT_EQ(grid.Bounds(), Vec4(-3, -3, 3, 3));
    EXPECT_EQ(grid.spawns.size(), 3u);
    EXPECT_EQ(grid.doors, std::vector<IVec2>{IVec2(3, 2)});
    EXPECT_TRUE(grid.AllReachable(grid.spawns));
    std::vector<IVec2> both = grid.spawns;
    both.insert(both.end(), grid.coins.begin(), grid.coins.end());
    // The coin at (3, 3) has walls beside it, so its one way in is the door at (3, 2).
    EXPECT_TRUE(grid.AllReachable(both)) << "through the door";
    EXPECT_FALSE(grid.AllReachable({IVec2(1, 1), IVec2(2, 2)})) << "a wall is never reached";
}

TEST(HideAndSeekLevelGrid, RefusesTextThatIsNoLevel)
{
    const char* const texts[] = {
        R"({"theme": "t", "duration": 30, "grid": ["#SSx#"]})",
        R"({"theme": "t", "duration": 30, "grid": ["#S.S#"]})",
        R"({"theme": "t", "duration": 60, "grid": ["#SSS#"]})",
        R"({"theme": "t", "duration": 30, "speed": 3, "grid": ["#SSS#"]})",
        R"({"duration": 30, "grid": ["#SSS#"]})",
    };
    for (const char* text : texts)
        EXPECT_THROW(GridOf(text), JsonError) << text;
}

using HideAndSeekLevels = EngineTest;

TEST_F(HideAndSeekLevels, TheShippedLevelsReachEverySpawnPointAndCoin)
{
    // The files are numbered from 1 without gaps, and this count must grow with them.
    constexpr int kShippedLevels = 1;
    for (int level = 1; level <= kShippedLevels; ++level) {
        SCOPED_TRACE(level);
        const LevelGrid grid = LevelGrid::Read(DataFile::Read("hide_and_seek/levels/" + std::to_string(level)));
        std::vector<IVec2> places = grid.spawns;
        places.insert(places.end(), grid.coins.begin(), grid.coins.end());
        EXPECT_TRUE(grid.AllReachable(places));
        EXPECT_GE(grid.spawns.size(), 6u);
    }
}

}
}
