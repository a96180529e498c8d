/*
 * Follows the day clock, the daily missions and the motors that count their progress through
 * midnights, restarts and a clock set back. TimeOnlineManager notices a changed date while frames
 * run and performs its list of actions, after which a new set of missions is in place; a boot also
 * checks for a new day by itself. The date moves only when a test sets `now`, so nothing changes
 * until frames run or a boot follows.
 */
#include "data/data_test.h"
#include "data/missions/daily_mission_di.h"
#include "data/missions/daily_mission_table.h"
#include "data/records/bonko_di.h"
#include "data/records/price_ads.h"
#include "data/records/time_online_di.h"
#include "data/records/time_online_manager.h"
#include "data/records/ue_history.h"
#include "framework/streams/global_stream.h"

namespace bonko {
namespace {

using Ids = std::vector<std::string>;

class DayTest : public DataTest {
protected:
    /// As the boot does: the day clock has its first frame, then the missions are checked.
    static void Boot()
    {
        Object& clock = Object::Create("day clock");
        clock.Add<TimeOnlineManager>().listActionPerformedWhenResetDay = {
            clock.Add<DefineActionPerformedWhenResetDay>()};
        RunFrames();
        DailyMissionDI::ResetIfNewDay();
        DailyMissionDI::StartDailyMissionMotorToday();
    }

    // Cuts the mission table down to these ids by filtering a copy of its rows and installing
    // that. The missions of today stay as they are until the next draw, so call this before
    // drawing.
    static void KeepOnly(const Ids& ids)
    {
        DailyMissionTable::RowList rows = DailyMissionTable::Rows();
        std::erase_if(rows, [&](const auto& row) { return std::ranges::count(ids, row->id) == 0; });
        DailyMissionTable::InitTable(rows);
    }

    // Counts the ids of the first list that the second also holds; an id repeated in the second
    // still counts once.
    static int Shared(const Ids& a, const Ids& b)
    {
        return static_cast<int>(std::ranges::count_if(a, [&](const auto& id) { return std::ranges::count(b, id); }));
    }
};

TEST_F(DayTest, MidnightWhilePlayingStartsANewDayOnce)
{
    Boot();
    const Ids first = DailyMissionDI::GetListMissionToday();
    // Listening starts after the boot, so the first day's own reset is not among the events
    // counted.
    const auto newDays = Listen(TimeOnlineDI::onResetDay());
    PriceAdsDI::IncreaseNumberOfAdsWatched("hat", 2);
    RunSeconds(25);
    EXPECT_EQ(TimeOnlineManager::GetSecondsOnline(), 25);
    // The history runs behind the live counter: after 25 seconds it holds 20.
    EXPECT_EQ(UEHistory::GetAmountOfDate(now, "online"), 20);

    // From noon on the 15th this lands exactly on midnight, the first moment of the 16th.
    now = now.AddHours(12);
    RunSeconds(3);
    EXPECT_EQ(newDays->size(), 1u);
    // The counter starts again with the day: without the reset it would go on from 25.
    EXPECT_EQ(TimeOnlineManager::GetSecondsOnline(), 2);
    EXPECT_EQ(PriceAdsDI::GetNumberOfAdsWatched("hat"), 0);
    EXPECT_EQ(DailyMissionDI::GetListMissionToday().size(), 10u);
    EXPECT_EQ(Shared(DailyMissionDI::GetListMissionToday(), first), 0);
}

/// Breaks before the game's own action has run.
class BrokenAction : public IActionPerformedWhenResetDay {
public:
    void Execute() override { throw std::runtime_error("broken action"); }
};

TEST_F(DayTest, AClockSetBackIsANewDayThatABrokenActionCannotStop)
{
    Object& clock = Object::Create("day clock");
    // The working action stands last, behind one that throws and an empty entry, so it is reached
    // only if neither of them ends the pass.
    clock.Add<TimeOnlineManager>().listActionPerformedWhenResetDay = {
        clock.Add<BrokenAction>(), {}, clock.Add<DefineActionPerformedWhenResetDay>()};
    const auto newDays = Listen(TimeOnlineDI::onResetDay());
    // A fresh save has no earlier day to compare with, so the first run already counts as a new
    // day.
    RunSeconds(1.5f);
    EXPECT_EQ(newDays->size(), 1u);
    const Ids first = DailyMissionDI::GetListMissionToday();
    EXPECT_EQ(first.size(), 10u);

    // Going from the 15th back to the 14th must count as well, so a check for a later date alone
    // would not do.
    now = now.AddDays(-1);
    RunSeconds(1);
    EXPECT_EQ(newDays->size(), 2u);
    EXPECT_EQ(Shared(DailyMissionDI::GetListMissionToday(), first), 0);
    // Two new days give two errors from the throwing action. Those are taken out of the log first,
    // which leaves the two for the empty entry.
    EXPECT_EQ(log.TakeErrors("broken action"), 2);
    EXPECT_EQ(log.TakeErrors(), 2) << "the missing entry, at each new day";
}

TEST_F(DayTest, MidnightWhileClosedDrawsOnceAndTheSameDayNotAtAll)
{
    Boot();
    const Ids first = DailyMissionDI::GetListMissionToday();
    Restart();
    Boot();
    // The save outlives the restart, so a second boot on the same date must find the missions
    // already drawn.
    EXPECT_EQ(DailyMissionDI::GetListMissionToday(), first);

    Restart();
    now = now.AddDays(1);
    int draws = 0;
    DailyMissionDI::onResetNewDay().Subscribe([&] { ++draws; });
    Boot();
    // Both the clock's actions and the boot's own check can notice the new day, but only one of
    // them may draw.
    EXPECT_EQ(draws, 1);
}

TEST_F(DayTest, ASmallTableBringsYesterdaysMissionsBack)
{
    Ids all = DailyMissionTable::GetListRowId_Filter_IgnoreInList({});
    all.resize(15);
    KeepOnly(all);
    DailyMissionDI::ResetNewDay();
    const Ids first = DailyMissionDI::GetListMissionToday();
    DailyMissionDI::ResetNewDay();
    const Ids second = DailyMissionDI::GetListMissionToday();
    EXPECT_EQ(std::set(second.begin(), second.end()).size(), 10u);
    // Ten of the 15 missions were used the day before, so the five unused ones are drawn and five
    // old ones fill the remaining places.
    EXPECT_EQ(Shared(second, first), 5);

    // With fewer than ten missions in the table, the draw gives all eight instead of failing or
    // repeating any to reach ten.
    all.resize(8);
    KeepOnly(all);
    DailyMissionDI::ResetNewDay();
    const Ids eight = DailyMissionDI::GetListMissionToday();
    EXPECT_EQ(std::set(eight.begin(), eight.end()), std::set(all.begin(), all.end()));
}

TEST_F(DayTest, MotorsCountTheirEventsOnceUntilTheNextDraw)
{
    KeepOnly({"daily_eat_2", "daily_play_2", "daily_full_sleep_2"});
    Boot();
    GlobalStream::GamePlay::OnClickPlayMiniGame().Emit();
    BonkoDI::IncreaseStat("eat", 100);
    // Three rises in a row must count as one full sleep, so a rise that comes once the stat is
    // full adds nothing.
    for (const float rest : {50.0f, 50.0f, 50.0f})
        BonkoDI::IncreaseStat("sleep", rest);
    EXPECT_EQ(DailyMissionDI::GetProgress("daily_play_2"), 1);
    EXPECT_EQ(DailyMissionDI::GetProgress("daily_full_sleep_2"), 1);
    EXPECT_FALSE(DailyMissionDI::HasAnyMissionRewardCanReceive());

    for (int meal = 0; meal < 2; ++meal)
        GlobalStream::GamePlay::OnBonkoEat().Emit("food_1");
    EXPECT_TRUE(DailyMissionDI::CanReceiveMissionReward("daily_eat_2"));
    // A reward already received no longer counts as one that can be received, even though the
    // mission stays complete.
    DailyMissionDI::SetReceivedMissionReward("daily_eat_2", true);
    EXPECT_FALSE(DailyMissionDI::HasAnyMissionRewardCanReceive());
    EXPECT_EQ(DailyMissionDI::CountMissionRewardReceivedToday(), 1);

    DailyMissionDI::ResetNewDay();
    // The same three missions are drawn again with their progress cleared. One meal must give 1: a
    // motor left listening from the draw before would count it a second time.
    GlobalStream::GamePlay::OnBonkoEat().Emit("food_1");
    EXPECT_EQ(DailyMissionDI::GetProgress("daily_eat_2"), 1);
    EXPECT_EQ(DailyMissionDI::CountMissionRewardReceivedToday(), 0);
}

}
}
