/*
 * Runs the level loader and its debug panel against registered empty scenes, then compares the
 * active scene's name and the stored level. The stored level in TubeRaceDI is the shared state: a
 * test sets it, the loader or the panel acts on it, and frames must run before the new scene can
 * be observed. The cases cover the loader's lifetime as a singleton, wrapping past the last level,
 * loading on its own from an init scene, and the panel's permission switch.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/gui/controls/text_field.h"
#include "game/levels/level_loaders.h"
#include "modes/tube_race/level_debug_control.h"
#include "modes/tube_race/level_loader.h"
#include "support/reactive_test.h"

namespace bonko::TubeRace {
namespace {

/// A start scene, then the fifteen level scenes at build indices 1 to 15.
class TubeRaceLevelLoaderTest : public ReactiveTest {
protected:
    TubeRaceLevelLoaderTest()
    {
        // Start is registered first so that it takes build index 0 and level n lands on index n.
        Scenes::Register("Start", [](Scene&) {});
        for (int level = 1; level <= TubeRaceDI::MAX_LEVEL; ++level)
            Scenes::Register(kTubeRaceLevels.SceneName(level), [](Scene&) {});
    }

    // A load is requested first and observed later: two frames run before the active scene is
    // read.
    static std::string SceneAfterAFrame()
    {
        RunFrames(2);
        return Scenes::active().name;
    }
};

TEST_F(TubeRaceLevelLoaderTest, OneLoaderIsFoundOrMadeAndOutlivesSceneLoads)
{
    LevelLoader& made = Singleton<LevelLoader>::Instance();
    EXPECT_EQ(made.object().name, LevelLoader::kTypeName);

    // A loader already exists, so the object carrying this second one is gone after a frame.
    Object& second = Object::Create("Another loader");
    second.Add<LevelLoader>();
    RunFrames();
    EXPECT_FALSE(Scenes::Find("Another loader"));

    Scenes::Load("Start");
    RunFrames(2);
    EXPECT_EQ(&Singleton<LevelLoader>::Instance(), &made);
}

TEST_F(TubeRaceLevelLoaderTest, ASavedLevelBelowOneLoadsAndStoresTheFirstAndLaterOnesCycle)
{
    // The same reference serves the whole loop because the loader survives the scene loads it
    // causes.
    LevelLoader& loader = Singleton<LevelLoader>::Instance();
    // Start and fifteen levels make sixteen scenes, so level 16 wraps to scene 2. The stored value
    // stays 16, which keeps the player's progress counting upwards, whereas 0 and -5 are
    // overwritten with 1.
    for (const auto& [saved, scene, stored] : {std::tuple{0, "TubeRace_Level_1", 1},
                                               {-5, "TubeRace_Level_1", 1},
                                               {9, "TubeRace_Level_9", 9},
                                               {16, "TubeRace_Level_2", 16}}) {
        TubeRaceDI::SetCurrentLevel(saved);
        loader.LoadLevel();
        EXPECT_EQ(SceneAfterAFrame(), scene) << saved;
        EXPECT_EQ(TubeRaceDI::CurrentLevel(), stored) << saved;
    }
}

TEST_F(TubeRaceLevelLoaderTest, AnInitLoaderLoadsTheLevelOnceEnabled)
{
    TubeRaceDI::SetCurrentLevel(4);
    // The flag is set in the AddWith callback, and no LoadLevel call follows: running frames is
    // enough to load level 4.
    Object::Create("Init").AddWith<LevelLoader>([](LevelLoader& loader) { loader.isInitScene = true; });
    EXPECT_EQ(SceneAfterAFrame(), "TubeRace_Level_4");

    // This load bypasses the loader, so the stored level is still 4 until
    // SetLevelIndexForDirectPlay takes 7 from the active scene.
    Scenes::Load(kTubeRaceLevels.SceneName(7));
    RunFrames(2);
    EXPECT_EQ(Singleton<LevelLoader>::Instance().SetLevelIndexForDirectPlay(), 7);
    EXPECT_EQ(TubeRaceDI::CurrentLevel(), 7);
}

TEST_F(TubeRaceLevelLoaderTest, TheDebugPanelLoadsOnlyWhenPermittedAndOnlyRealLevels)
{
    Scenes::Load("Start");
    RunFrames(2);
    TubeRaceDI::SetCurrentLevel(3);
    Object& panel = Object::Create("Debug");
    LevelDebugControl& debug = panel.Add<LevelDebugControl>();
    debug.levelInput = panel.AddChild("Level").Add<TextField>();
    debug.bottomPanel = panel.AddChild("Bottom");

    struct Case {
        bool permitted;
        const char* typed;
        const char* scene;
        int stored;
    };
    // The accepted case has to come last: the refused ones rely on Start still being active and 3
    // still being stored.
    for (const Case& c : {Case{false, "5", "Start", 3}, Case{true, "0", "Start", 3}, Case{true, "-2", "Start", 3},
                          Case{true, "five", "Start", 3}, Case{true, " 12 ", "TubeRace_Level_12", 12}}) {
        debug.permitDebugging = c.permitted;
        debug.levelInput->SetText(c.typed);
        debug.OnLevelLoadButtonPressed();
        EXPECT_EQ(SceneAfterAFrame(), c.scene) << c.typed;
        EXPECT_EQ(TubeRaceDI::CurrentLevel(), c.stored) << c.typed;
    }
}

TEST_F(TubeRaceLevelLoaderTest, TheDebugPanelButtonTogglesTheLowerPartOnlyWhenPermitted)
{
    Object& panel = Object::Create("Debug");
    LevelDebugControl& debug = panel.Add<LevelDebugControl>();
    Object& bottom = panel.AddChild("Bottom");
    debug.bottomPanel = bottom;
    // Without the permission the press changes nothing, so the panel is still active.
    debug.OnPanelActivateButtonPressed();
    EXPECT_TRUE(bottom.activeSelf());
    debug.permitDebugging = true;
    debug.OnPanelActivateButtonPressed();
    EXPECT_FALSE(bottom.activeSelf());
    debug.OnPanelActivateButtonPressed();
    EXPECT_TRUE(bottom.activeSelf());
}

}
}
