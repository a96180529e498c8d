/*
 * Checks the mode's settings and its saved progress. The config tests parse short JSON texts over
 * built-in defaults and read entries back as numbers or vectors, where each kind of misuse has its
 * own exception. The progress tests run on the engine fixture, because they go through the shipped
 * config, the save and the key-value store.
 */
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

    // A key may be a parameter's name or its number: "11" lands on MinDistanceToEnemy. The other
    // eleven of the 13 entries must equal the defaults.
    const GameConfig config = GameConfig::Parse(R"({"ParamsMap": {"EnemySpeed": 4.5, "11": 6}})");
    EXPECT_EQ(config.GetValue(GameParam::EnemySpeed), 4.5f);
    EXPECT_EQ(config.GetValue(GameParam::MinDistanceToEnemy), 6);
    for (const auto& [param, value] : defaults.ParamsMap) {
        if (param != GameParam::EnemySpeed && param != GameParam::MinDistanceToEnemy) {
            EXPECT_EQ(config.ParamsMap.at(param), value) << Config::NameOf(param);
        }
    }

    // An unknown name fails the whole parse instead of being skipped.
    EXPECT_THROW(GameConfig::Parse(R"({"ParamsMap": {"Sped": 5}})"), JsonError);
    GameConfig missing;
    missing.ParamsMap.erase(GameParam::Speed);
    // Reading an erased entry throws; it does not fall back to the default.
    EXPECT_THROW(missing.GetValue(GameParam::Speed), std::out_of_range);
}

TEST(HideAndSeekConfig, VectorsReadFromBracketedOrObjectTextAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<Vec3> expected;
    };
    // Text in brackets needs three numbers; a fourth is ignored, while two, a word among them or
    // no brackets give no vector. The object form may be spread over lines with carriage returns.
    const Case cases[] = {
        {"(1, 2.5, -3)", Vec3(1, 2.5f, -3)},
        {"{\"x\":1,\"y\":2,\"z\":3}", Vec3(1, 2, 3)},
        {"{\r\n  \"x\": 0.5,\r\n  \"y\": 0,\r\n  \"z\": 4\r\n}", Vec3(0.5f, 0, 4)},
        {"(1, 2, 3, 4)", Vec3(1, 2, 3)},
        {"(1, 2)", std::nullopt},
        {"(1, two, 3)", std::nullopt},
        {"1, 2, 3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto vector = GameConfig::TryParseVector3(c.text);
        // Stops here on a mismatch, so the comparison below never dereferences an empty
        // expectation.
        ASSERT_EQ(vector.has_value(), c.expected.has_value());
        if (vector) {
            EXPECT_EQ(*vector, *c.expected);
        }
    }

    // The raw string needs the json delimiter, since the vector's closing bracket and quote would
    // end a plain one early.
    GameConfig config = GameConfig::Parse(R"json({"ParamsMap": {"CoinRadius": "(1, 2, 3)", "Speed": "4.5"}})json");
    EXPECT_EQ(config.GetV3Value(GameParam::CoinRadius), Vec3(1, 2, 3));
    EXPECT_TRUE(std::holds_alternative<Vec3>(config.ParamsMap.at(GameParam::CoinRadius))) << "kept as read";
    EXPECT_EQ(config.GetValue(GameParam::Speed), 4.5f);
    // Three failures stay apart: bad_cast for asking a vector of a number or of text that holds
    // none, invalid_argument for asking a number of a vector, out_of_range for a missing entry.
    EXPECT_THROW(config.GetV3Value(GameParam::Speed), std::bad_cast);
    EXPECT_THROW(config.GetV3Value(GameParam::EnemySpeed), std::bad_cast) << "a number is no vector";
    EXPECT_THROW(config.GetValue(GameParam::CoinRadius), std::invalid_argument);
    config.ParamsMap.erase(GameParam::AngleLerpFactor);
    EXPECT_THROW(config.GetV3Value(GameParam::AngleLerpFactor), std::out_of_range);
}

TEST(HideAndSeekLevelNames, ReadTheNumberOutOfALevelScene)
{
    EXPECT_EQ(GetLevelFromSceneName::Get(kHideAndSeekLevels.SceneName(12)), 12);
    // A name without a number throws; it does not count as level 0 or 1.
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
    // Level 1 and 20 wins make 21.
    EXPECT_EQ(model.Level, 21);
    EXPECT_FALSE(model.IsTimeOut);

    model.Level = 7;
    model.Save();
    // CurrentLevel sees the 7 because Save wrote it, not because it shares the model object above.
    EXPECT_EQ(HideAndSeekDI::CurrentLevel(), 7);
}

TEST_F(HideAndSeekProgress, RemovingTheModelDeletesOnlyItsSettingAndKeepsTheSavedLevel)
{
    HideAndSeekDI::SetCurrentLevel(4);
    KeyValueStore::SetString("model", "old");
    KeyValueStore::SetInt("other", 3);
    GameModel::Remove();
    // The checks come after a restart, so they hold for what outlives one.
    Restart();
    EXPECT_FALSE(KeyValueStore::Has("model"));
    EXPECT_EQ(KeyValueStore::GetInt("other"), 3);
    EXPECT_EQ(HideAndSeekDI::CurrentLevel(), 4);
}

}
}
