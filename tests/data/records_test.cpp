/*
 * Checks the records kept in the save: the pet's stats, launches, room rewards, settings, high
 * scores and the event history. Much of it depends on time, so the tests move `now` by hand
 * instead of waiting. Restart separates what is really stored from what is only held in memory.
 */
#include "data/data_test.h"
#include "data/records/bonko_di.h"
#include "data/records/mode_records.h"
#include "data/records/open_game_di.h"
#include "data/records/room_reward_di.h"
#include "data/records/setting_di.h"
#include "data/records/ue_history.h"
#include "save/save_game.h"

namespace bonko {
namespace {

using RecordsTest = DataTest;

TEST_F(RecordsTest, AStatIsCappedAndAnnouncedOnlyWhenItChanges)
{
    const auto changes = Listen(BonkoDI::OnStatValueChanged());
    // Nothing to take from stats that are still at their start, so nothing is announced.
    BonkoDI::DecreaseAllStatByTime();
    // The first meal gives 60, the second reaches the cap instead of 120, and the third changes
    // nothing, hence two announcements.
    for (int meal = 0; meal < 3; ++meal)
        BonkoDI::IncreaseStat("eat", 60);
    EXPECT_EQ(BonkoDI::GetStatProgress("eat"), 1);
    EXPECT_THAT(*changes, testing::ElementsAre("eat", "eat"));
}

TEST_F(RecordsTest, DecayTakesWholeMinutesAlsoAcrossARestart)
{
    BonkoDI::IncreaseStat("clean", 100);
    // The time base moves only when a minute is taken. 59 s take nothing, 59 + 31 = 90 s take one
    // and drop the other 30, and 40 s again take nothing. Setting the clock back an hour changes
    // nothing; after it 40 + 5360 = 5400 s take 90 from 99. The last hour would take 60 from 9 and
    // stops at 0.
    const std::pair<int, float> secondsThenValue[] = {{59, 100},   {31, 99},         {40, 99},
                                                      {-3600, 99}, {3600 + 5360, 9}, {3600, 0}};
    for (const auto& [seconds, value] : secondsThenValue) {
        Restart();
        now = now.AddSeconds(seconds);
        BonkoDI::DecreaseAllStatByTime();
        EXPECT_EQ(BonkoDI::GetStatValue("clean"), value) << seconds;
    }
}

TEST_F(RecordsTest, LaunchesRetentionAndRoomRewardsGoByCalendarDates)
{
    EXPECT_EQ(OpenGameDI::GetRetention(), 0);
    now = DateTime(2030, 1, 15, 23, 59);
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    RoomRewardDI::SetRewardCollectedToday("eat");
    EXPECT_TRUE(RoomRewardDI::IsRewardCollectedToday("eat"));

    // One minute on, but a new date: a second day, a retention of 1 and a reward that can be
    // collected again. The 24 hours below are still real elapsed time.
    now = now.AddMinutes(1);
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    EXPECT_EQ(OpenGameDI::NumberOfTimeOpenGame(), 3);
    EXPECT_EQ(OpenGameDI::NumberOfDayOpenGame(), 2);
    EXPECT_EQ(OpenGameDI::GetRetention(), 1);
    EXPECT_TRUE(OpenGameDI::IsIn24hFromFirstTimeOpenGame());
    EXPECT_FALSE(RoomRewardDI::IsRewardCollectedToday("eat"));
}

TEST_F(RecordsTest, SwitchesAndHighScoresChangeOnlyWhenTheyShould)
{
    EXPECT_TRUE(SettingDI::Haptic());
    SettingDI::SetHaptic(false);
    // Written past SettingDI, which keeps the value it has already read.
    SaveGame::Default()["setting"]["haptic"].SetBool(true);
    EXPECT_FALSE(SettingDI::Haptic()) << "the switch is read from the save once";

    const auto darkModes = Listen(SettingDI::onDarkModeChanged());
    // It starts at false, so only the first true and the last false are changes.
    for (const bool dark : {false, true, true, false})
        SettingDI::SetDarkMode(dark);
    EXPECT_THAT(*darkModes, testing::ElementsAre(true, false));

    for (const int score : {12, 13, 11})
        RaceModeDI::SetHighScoreIfGreater(score);
    EXPECT_EQ(RaceModeDI::HighScore(), 13);
    EXPECT_EQ(FlappyBirdModeDI::HighScore(), 0);
}

TEST_F(RecordsTest, HistorySumsByDayRangeAndParameter)
{
    const DateTime yesterday = now.AddDays(-1);
    UEHistory::PlusAmountOfDate(yesterday.AddDays(-1), "jump", 100.0f);
    UEHistory::PlusAmountOfDate(yesterday, " Jump ", 5.0f);
    // Replaces the 5 of yesterday. " Jump " and "jump" are one event, as names are trimmed and
    // compared without case.
    UEHistory::SetAmountOfDate(yesterday, "jump", 3.0f);
    UEHistory::PlusAmountToday("jump", 1.0f);
    UEHistory::PlusAmountToday("jump", "High", 20.0f);

    // 100 + 3 + 1. The 20 recorded under a parameter aren't part of the plain count.
    EXPECT_EQ(UEHistory::GetTotalAmount("jump"), 104);
    EXPECT_EQ(UEHistory::GetAmountInDateRange(yesterday.AddHours(11), now.date(), "jump"), 4);
    std::vector<UEHSearchData> counters{{"JUMP", ""}, {" ", ""}, {std::nullopt, ""}, {"jump", "high"}};
    // Today's 1 for "JUMP" and 20 for "high". The blank and the missing name add nothing and log
    // one error each. The search data is normalised in place, hence the "_empty" below.
    EXPECT_EQ(UEHistory::GetAmountOfDate(now, counters), 21);
    EXPECT_EQ(counters[0].parameter, "_empty");
    EXPECT_EQ(log.TakeErrors("EventName cannot"), 2);
}

}
}
