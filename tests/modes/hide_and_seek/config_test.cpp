#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/platform/key_value_store.h"
#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/progress.h"
#include "save/save_game.h"
#include "support/engine_test.h"

namespace bonko::HideAndSeek {
namespace {

using Config::GameConfig;
using Config::GameParam;

TEST(HideAndSeekConfig, AConfigTextOverridesOnlyWhatItLists)
{
    const GameConfig defaults;
    EXPECT_EQ(defaults.ParamsMap.size(), 13u);
    EXPECT_EQ(defaults.GetValue(GameParam::CameraSeekZoom), 15);

    const GameConfig config = GameConfig::Parse(R"({"ParamsMap": {"EnemySpeed": 4.5, "11": 6}})");
    EXPECT_EQ(config.GetValue(GameParam::EnemySpeed), 4.5f);
    EXPECT_EQ(config.GetValue(GameParam::MinDistanceToEnemy), 6);
    for (const auto& [param, value] : defaults.ParamsMap) {
        if (param != GameParam::EnemySpeed && param != GameParam::MinDistanceToEnemy) {
            EXPECT_EQ(config.ParamsMap.at(param), value) << Config::NameOf(param);
        }
    }

    EXPECT_THROW(GameConfig::Parse(R"({"ParamsMap": {"Sped": 5}})"), JsonError);
    GameConfig missing;
    missing.ParamsMap.erase(GameParam::Speed);
    EXPECT_THROW(missing.GetValue(GameParam::Speed), std::out_of_range);
}

TEST(HideAndSeekLevelNames, ReadTheNumberOutOfALevelScene)
{
    EXPECT_EQ(GetLevelFromSceneName::Get(LevelSceneName(12)), 12);
    EXPECT_THROW(GetLevelFromSceneName::Get("HideAndSeek_Level"), std::invalid_argument);
    EXPECT_THROW(GetLevelFromSceneName::Get("Hide And Seek"), std::invalid_argument);
}

class HideAndSeekProgress : public EngineTest {};

TEST_F(HideAndSeekProgress, TheShippedConfigMakesThePlayerAsQuickAsTheOthers)
{
    const GameConfig config = Config::LoadConfig();
    EXPECT_NEAR(config.GetValue(GameParam::Speed), config.GetValue(GameParam::EnemySpeed), 1);
    EXPECT_EQ(config.ParamsMap.size(), 13u);
}

TEST_F(HideAndSeekProgress, TheSavedLevelStartsAtOneAndRisesWithoutLimit)
{
    EXPECT_EQ(GameModel::Load().Level, 1);
    for (int win = 0; win < 20; ++win)
        HideAndSeekDI::IncreaseCurrentLevel();
    GameModel model = GameModel::Load();
    EXPECT_EQ(model.Level, 21);
    EXPECT_FALSE(model.IsTimeOut);

    model.Level = 7;
    model.Save();
    EXPECT_EQ(HideAndSeekDI::CurrentLevel(), 7);
}

TEST_F(HideAndSeekProgress, RemovingTheModelDeletesOnlyItsSettingAndKeepsTheSavedLevel)
{
    HideAndSeekDI::SetCurrentLevel(4);
    KeyValueStore::SetString("model", "old");
    KeyValueStore::SetInt("other", 3);
    GameModel::Remove();
    Restart();
    EXPECT_FALSE(KeyValueStore::Has("model"));
    EXPECT_EQ(KeyValueStore::GetInt("other"), 3);
    EXPECT_EQ(HideAndSeekDI::CurrentLevel(), 4);
}

}
}
