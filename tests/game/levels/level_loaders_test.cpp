/*
 * Checks which scene the level loaders open for a saved level number, using empty scenes
 * registered under the levels' names. SceneAfter starts a load and waits for the transition window
 * to close before it reads the active scene, so one load is over before the next begins.
 */
#include "game/levels/level_loaders.h"

#include "content/ui/ui_content.h"
#include "engine/core/scenes.h"
#include "support/reactive_test.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko {
namespace {

class LevelLoaderTest : public ReactiveTest {
protected:
    LevelLoaderTest()
    {
        RegisterUiContent();
        for (const LevelSeries& series : {kTubeRaceLevels, kLazyJumpLevels}) {
            for (int level = 1; level <= series.count; ++level)
                Scenes::Register(series.SceneName(level), [](Scene&) {});
        }
    }

    static std::string SceneAfter(void (*load)())
    {
        load();
        EXPECT_TRUE(RunUntil([] { return SceneTransitioner::Default().window->windowState() == WindowState::Closed; }));
        return Scenes::active().name;
    }
};

TEST_F(LevelLoaderTest, EachModeLoadsItsOwnSavedLevel)
{
    EXPECT_EQ(SceneAfter(LazyJumpLevelLoader::LoadCurrentLevel), "LazyJump_Level_1");
    LazyJumpDI::IncreaseCurrentLevel();
    // A saved level within range loads as it is, also twice running; 0 and -4 fall back to level
    // 1.
    for (const auto& [saved, loaded] : {std::pair{15, 15}, {15, 15}, {0, 1}, {-4, 1}}) {
        TubeRaceDI::SetCurrentLevel(saved);
        EXPECT_EQ(SceneAfter(TubeRaceLevelLoader::LoadCurrentLevel), kTubeRaceLevels.SceneName(loaded));
    }
    // Only the increase from 1 to 2 shows here: the tube race levels saved in between must not
    // leak into this mode.
    EXPECT_EQ(SceneAfter(LazyJumpLevelLoader::LoadCurrentLevel), "LazyJump_Level_2");
}

TEST_F(LevelLoaderTest, PastTheLastLevelAnyButTheOneJustPlayedComes)
{
    TubeRaceDI::SetCurrentLevel(15);
    std::string last = SceneAfter(TubeRaceLevelLoader::LoadCurrentLevel);
    // Moves the saved level to 16, one past the last, where the loader starts to choose among the
    // existing levels.
    TubeRaceDI::IncreaseCurrentLevel();

    std::set<std::string> seen;
    for (int race = 0; race < 150; ++race) {
        const std::string scene = SceneAfter(TubeRaceLevelLoader::LoadCurrentLevel);
        EXPECT_NE(scene, last);
        // Stores the scene as the one to avoid next and counts it as seen. Over 150 races all 15
        // levels should turn up.
        seen.insert(last = scene);
    }
    EXPECT_EQ(seen.size(), 15);
    // Choosing a level must leave the saved number alone.
    EXPECT_EQ(TubeRaceDI::CurrentLevel(), 16);
}

}
}
