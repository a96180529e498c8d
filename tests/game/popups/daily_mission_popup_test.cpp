/*
 * Plays the daily mission popup by touch and by direct calls, and checks the order of its rows,
 * its dot and what it pays around ads and midnight. Tests set progress and received marks in the
 * mission data, then compare rows, coins or gems.
 */
#include "game/popups/home_popups_test.h"

#include "data/missions/daily_mission_di.h"
#include "data/missions/daily_mission_table.h"
#include "game/popups/missions/daily_mission_row_ui.h"
#include "game/popups/missions/daily_mission_special_row_ui.h"
#include "game/popups/missions/popup_daily_mission_manager.h"
#include "game/popups/popup_overlay_all.h"
#include "services/rating/rate_di.h"

namespace bonko {
namespace {

using Ids = std::vector<std::string>;

class DailyMissionPopupTest : public HomePopupsTest {
protected:
    static void Complete(const std::string& id)
    {
        // Fills the progress up to the request but does not mark the reward as received, which
        // leaves it waiting to be collected.
        DailyMissionDI::SetProgressPure(id, static_cast<float>(DailyMissionTable::GetRequest(id)));
    }
    static int RewardOf(const std::string& id) { return DailyMissionTable::GetRewardCoinAmount(id); }

    /// From the top of the list.
    static Ids ShownIds()
    {
        Ids shown;
        for (const auto& row : PopupDailyMissionManager::GetWindow()->object().GetAllInChildren<DailyMissionRowUI>())
            shown.push_back(row->Id);
        return shown;
    }

    // 1440 minutes are one whole day; the short wait gives the running game time to notice the new
    // date.
    void PassMidnight() { game.Play("clock 1440\n wait 1.1"); }

    // Read once, after the base class has started the game. After PassMidnight it still names the
    // earlier day's missions.
    const Ids ids = DailyMissionDI::GetListMissionToday();
};

TEST_F(DailyMissionPopupTest, RewardsToCollectComeFirstAndCollectedOnesLast)
{
    const int request = DailyMissionTable::GetRequest(ids[0]);
    // Just short of complete, so the buttons must stay untappable and the text must round down:
    // 4.9 of 5 would show as 4/5.
    DailyMissionDI::SetProgressPure(ids[0], static_cast<float>(request) - 0.1f);
    for (const int place : {1, 4, 7})
        Complete(ids[place]);
    DailyMissionDI::SetReceivedMissionReward(ids[1], true);

    Tap("buttonDailyMission");
    game.Play(fmt::format("until tappable {}/buttonCollectX2", ids[7]));
    // Places 4 and 7 are complete and waiting, place 1 is already collected, and the rest keep
    // their drawn order. The title number follows the drawn place too, so ids[4] is "Mission 5"
    // even at the top.
    EXPECT_EQ(ShownIds(), (Ids{ids[4], ids[7], ids[0], ids[2], ids[3], ids[5], ids[6], ids[8], ids[9], ids[1]}));
    game.Play(fmt::format("expect text {}/textName \"Mission 5\"", ids[4]));
    game.Play(fmt::format(R"(expect text {0}/textProgress {1}/{2}
                             expect visible {0}/buttonCollect
                             expect not tappable {0}/buttonCollect
                             expect not tappable {0}/buttonCollectX2)",
                          ids[0], request - 1, request));
}

TEST_F(DailyMissionPopupTest, TheDotShowsWhileOneOfTodaysRewardsIsWaiting)
{
    // A complete mission that is not in today's list must not light the dot.
    Complete(DailyMissionTable::GetListRowId_Filter_IgnoreInList(ids).front());
    game.Play("expect not visible dot");
    Complete(ids[0]);
    Complete(ids[1]);
    game.Play("expect visible dot\n load Buttons\n until scene Buttons\n expect visible dot");
    DailyMissionDI::SetReceivedMissionReward(ids[0], true);
    game.Play("expect visible dot");
    DailyMissionDI::SetReceivedMissionReward(ids[1], true);
    game.Play("expect not visible dot");
    // Complete but not collected, so the dot would be lit until midnight takes the reward away.
    Complete(ids[2]);
    PassMidnight();
    game.Play("expect not visible dot");
}

TEST_F(DailyMissionPopupTest, ARewardIsPaidOnceEvenIfCollectedWhileItsAdPlays)
{
    Complete(ids[0]);
    const std::int64_t before = Coins();
    Tap("buttonDailyMission");
    Tap(ids[0] + "/buttonCollectX2");
    game.Play("allow \"Ủa đã nhận rồi mà!!!\"");
    // Direct calls reach the row while the ad is playing. One plain reward is due in all: neither
    // the second click nor the end of the ad may add to it.
    for (int click = 0; click < 2; ++click)
        Scenes::FindComponent<DailyMissionRowUI>()->ButtonCollect_OnClick();
    FinishAd();
    EXPECT_EQ(Coins(), before + RewardOf(ids[0]));
}

TEST_F(DailyMissionPopupTest, AnAdThatSpansMidnightPaysTheClickedMissionAndMarksNoNewOne)
{
    Complete(ids[0]);
    const std::int64_t before = Coins();
    Tap("buttonDailyMission");
    Tap(ids[0] + "/buttonCollectX2");
    // The second draw may well bring the clicked mission back.
    PassMidnight();
    PassMidnight();
    FinishAd();

    // The ad pays double for the mission that was clicked, although the list has been drawn anew
    // twice. If the same id is back in the list, it must still count as not received.
    EXPECT_EQ(Coins(), before + 2 * RewardOf(ids[0]));
    EXPECT_FALSE(DailyMissionDI::IsReceivedMissionReward(ids[0]));
    EXPECT_EQ(DailyMissionDI::CountMissionRewardReceivedToday(), 0);
    EXPECT_EQ(ShownIds(), DailyMissionDI::GetListMissionToday());
}

TEST_F(DailyMissionPopupTest, YesterdaysRewardsDoNotEarnTodaysGems)
{
    // Marks just as many rewards as the final one asks for.
    for (int place = 0; place < DailyMissionDI::requestFinalMission; ++place)
        DailyMissionDI::SetReceivedMissionReward(ids[place], true);
    const std::int64_t before = Gems();
    Tap("buttonDailyMission");
    game.Play("until tappable finalReward/buttonCollect within 1");

    PassMidnight();
    game.Play("expect not tappable finalReward/buttonCollect");
    // Called directly because the button cannot be tapped; the handler itself has to refuse as
    // well.
    Scenes::FindComponent<DailyMissionSpecialRowUI>()->ButtonCollect_OnClick();
    EXPECT_EQ(Gems(), before);
    EXPECT_FALSE(DailyMissionDI::IsReceivedFinalReward());
}

TEST_F(DailyMissionPopupTest, ASceneChangeBeforeTheRatingLeavesInputFree)
{
    Complete(ids[0]);
    DailyMissionDI::SetReceivedMissionReward(ids[1], true);
    Tap("buttonDailyMission");
    Tap(ids[0] + "/buttonCollect");
    // Collecting blocks the input with one entry. The scene change comes before the rating opens,
    // so the block has to be released without it.
    EXPECT_EQ(PopupOverlayAll::showQueueCount(), 1);

    Scenes::Load("Buttons");
    game.Play("wait 2\n expect tappable buttonDailyMission");
    EXPECT_EQ(RateDI::OpenCount(), 0);
}

}
}
