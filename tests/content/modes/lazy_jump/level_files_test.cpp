/*
 * Checks that each level number of the series leads to a file that loads, the numbers beyond the
 * last file included.
 */
#include "content/modes/lazy_jump/level_files.h"

#include "engine/core/data_file.h"
#include "game/levels/level_loaders.h"
#include "support/engine_test.h"

namespace bonko::LazyJump {
namespace {

using LevelFilesTest = EngineTest;

TEST_F(LevelFilesTest, EveryLevelOfTheSeriesHasAFileAndThoseWithoutOneBorrowThemInTurn)
{
    const int count = LevelFileCount();
    // With a count of 0 the last comparison would set a path against itself and prove nothing.
    ASSERT_GE(count, 1);
    for (int level = 1; level <= kLazyJumpLevels.count; ++level) {
        const std::string path = LevelFilePath(level);
        EXPECT_TRUE(Resources::Load<DataFile>(path)) << "level " << level << " has no file at " << path;
        // With 20 files, level 7 would have its own, level 23 would share level 3's path and level
        // 43 would share level 23's.
        if (level <= count)
            EXPECT_EQ(path, fmt::format("levels/lazy_jump/{:02}", level));
        else
            EXPECT_EQ(path, LevelFilePath(level - count)) << "level " << level;
    }
}

}
}
