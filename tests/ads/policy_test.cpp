/*
 * Checks the game's rules on top of the ad system: the intervals between ads, removed ads, the
 * components that show ads by themselves, and what is counted and reported. PolicyTest places the
 * system after a chosen number of launches and measures waiting times in real seconds;
 * TrackersTest reads back the analytics journal in portions. The steps of a test build on each
 * other, since a watched ad starts intervals that the next lines measure or wait out.
 */
#include "ads/policy/ads_di.h"
#include "ads/policy/ads_trackers.h"
#include "ads/policy/auto_show_app_open_ads.h"
#include "ads/policy/auto_show_banner_ads.h"
#include "ads/policy/auto_show_mrec_ads.h"
#include "ads/policy/first_scene_load.h"
#include "ads_test.h"
#include "base/text.h"
#include "data/records/open_game_di.h"
#include "data/records/ue_history.h"
#include "engine/core/application.h"
#include "engine/core/prefab.h"
#include "engine/gui/label.h"
#include "sdk/analytics_journal.h"
#include "services/analytics/analytics_back_ends.h"
#include "services/analytics/analytics_manager.h"

namespace bonko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PolicyTest : public AdsTest {
protected:
    // Two launches by default, because the first one is spared app open ads. They are counted
    // before the system is placed.
    static void Start(int launches = 2)
    {
        for (int launch = 0; launch < launches; ++launch)
            OpenGameDI::IncreaseNumberOfTimeOpenGame();
        Place();
        AwaitFirstLoads();
    }

    /// To the nearest second.
    static long SecondsUntilAllowed(const SubAdsManager& format)
    {
        const float start = AdsManager::CurrentRealTime();
        EXPECT_TRUE(RunUntil([&] { return format.IsEnoughConditionShow(); }, 60));
        // The wait ends on a frame, slightly past the exact moment, hence the rounding.
        return std::lround(AdsManager::CurrentRealTime() - start);
    }

    // No frame passes between the two calls, so components see the pause and the return back to
    // back.
    static void LeaveAndReturn()
    {
        Application::SetPaused(true);
        Application::SetPaused(false);
    }
};

// Each measured wait is also spent, so the numbers add up along the test. An interstitial needs 30
// seconds after the first scene load and after another interstitial, and 20 after a rewarded ad.
// An app open ad needs 20 after an interstitial or another app open ad.
TEST_F(PolicyTest, AdsKeepTheirIntervals)
{
    Start();
    FirstSceneLoad::MarkNow();
    EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::NotEnoughCondition);
    EXPECT_EQ(SecondsUntilAllowed(AdsManager::Interstitial()), 30);

    Watch(AdsManager::Interstitial().Show());
    EXPECT_EQ(SecondsUntilAllowed(AdsManager::AppOpen()), 20);
    // The 20 seconds just waited for the app open ad count here too: 20 + 10 = 30.
    EXPECT_EQ(SecondsUntilAllowed(AdsManager::Interstitial()), 10);

    Watch(AdsManager::Rewarded().Show());
    EXPECT_FALSE(AdsManager::AppOpen().IsEnoughConditionShow());
    EXPECT_EQ(SecondsUntilAllowed(AdsManager::Interstitial()), 20);

    Watch(AdsManager::AppOpen().Show());
    // An app open ad holds back its own kind but not the interstitial.
    EXPECT_TRUE(AdsManager::Interstitial().IsEnoughConditionShow());
    EXPECT_EQ(SecondsUntilAllowed(AdsManager::AppOpen()), 20);

    SetAds(R"("display": false)");
    AdsManager::Interstitial().Show();
    RunSeconds(1);
    EXPECT_EQ(log.TakeErrors("show failed"), 1);
    // A show that failed starts no interval, so the next attempt may follow at once.
    EXPECT_TRUE(AdsManager::Interstitial().IsEnoughConditionShow());
}

TEST_F(PolicyTest, RemovingAdsLeavesOnlyTheRewardedOnes)
{
    Start();
    // The second round takes the removal back and expects every format to be allowed again, so the
    // status can't be a one-way switch.
    for (const bool removed : {true, false}) {
        AdsDI::SetRemovedAdsForeverStatus(removed);
        for (const SubAdsManager* format : AdsManager::Instance()->allFormats())
            EXPECT_EQ(format->IsEnoughConditionShow(), !removed || format == &AdsManager::Rewarded());
    }
}

// The number of refusals in the log tells how often the component has tried. The first comes at
// launch, the second after the return from the background.
TEST_F(PolicyTest, TheAppOpenAdSparesTheFirstLaunchAndWaitsForAnAdThatIsUp)
{
    Start(1);
    Object::Create("auto").Add<AutoShowAppOpenAds>();
    RunSeconds(1);
    EXPECT_EQ(log.Count("Not enough condition to show appOpen"), 1);

    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    const auto rewarded = AdsManager::Rewarded().Show();
    // The return happens while the rewarded ad is up, so the attempt must wait for it to close. It
    // is then refused by the interval after that ad, not because another ad is showing.
    LeaveAndReturn();
    Watch(rewarded);
    RunSeconds(1);
    EXPECT_FALSE(log.Contains("Another ads is showing"));
    EXPECT_EQ(log.Count("Not enough condition to show appOpen"), 2);

    // Waits out the interval, so that the next return brings the ad.
    RunSeconds(20);
    LeaveAndReturn();
    RunSeconds(1);
    EXPECT_TRUE(IsUp("app open card"));
}

// No system is placed, so no ad can arrive. The component must still be waiting after 9.5 seconds
// and have given up by 11.
TEST_F(PolicyTest, TheLaunchGivesUpWhenNoAppOpenAdComes)
{
    Object::Create("auto").Add<AutoShowAppOpenAds>();
    RunSeconds(9.5f);
    EXPECT_FALSE(log.Contains("Timeout"));
    RunSeconds(1.5f);
    EXPECT_TRUE(log.Contains("Auto Show AppOpenAds When Open App Timeout"));
}

TEST_F(PolicyTest, TheBannerIsAskedForUntilItHasBeenShownAndGivesWayToAnMRec)
{
    Start();
    std::vector<std::string> requests;
    AdsManager::Banner().PhaseEvents.OnAfterValidate.Subscribe(
        [&](const auto& data) { requests.push_back(data.Where().value_or("")); });
    Scenes::Load("Other Room");
    RunFrames();
    // Three components come one after another: the first request fails for want of fill, the
    // second succeeds, and the third makes none because the banner has been shown. Hence two
    // requests from three rounds.
    for (const char* fill : {R"("fill": false)", R"("fill": true)", R"("fill": true)"}) {
        SetAds(fill);
        Object::Create("auto").Add<AutoShowBannerAds>();
        RunSeconds(0.5f);
    }
    EXPECT_THAT(requests, ElementsAre("scene_other_room", "scene_other_room"));
    EXPECT_EQ(log.TakeErrors("banner ads load failed"), 1);

    Object& popup = Object::Create("popup").Add<AutoShowMRecAds>().object();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsUp("mrec") && !IsUp("banner"));
    // Switching the popup off brings the banner back. Switched on again at once, the MRec must
    // wait: it is still missing after 1.4 seconds and up by 1.6.
    popup.SetActive(false);
    popup.SetActive(true);
    RunSeconds(1.4f);
    EXPECT_TRUE(!IsUp("mrec") && IsUp("banner"));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsUp("mrec") && !IsUp("banner"));
}

// The MRec is asked for before the banner has loaded, so the banner is called off rather than
// hidden. It must be remembered and appear once the scene change takes the popup away.
TEST_F(PolicyTest, ABannerThatAnMRecCalledOffComesWhenTheMRecsSceneEnds)
{
    Start();
    AdsManager::Banner().Show();
    Object::Create("popup").Add<AutoShowMRecAds>();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsUp("mrec") && !IsUp("banner"));
    Scenes::Load("Other Room");
    RunFrames(2);
    EXPECT_TRUE(!IsUp("mrec") && IsUp("banner"));
}

TEST_F(PolicyTest, WatchedAdsAreCountedAndAMissingRewardedAdIsExplained)
{
    const auto toastIsUp = [] {
        return std::ranges::any_of(Scenes::FindComponents<Label>(), [](const Ref<Label>& label) {
            return label->text().starts_with("Ads not available");
        });
    };
    Start();
    Watch(AdsManager::Interstitial().Show());
    Watch(AdsManager::Rewarded().Show(), 3.2f);
    // Closed after a tenth of a second, this one earns no reward, so the count below stays at one
    // although two rewarded ads were opened.
    Watch(AdsManager::Rewarded().Show());
    EXPECT_EQ(UEHistory::GetTotalAmount(UEHLibrary::watch_inter_ads), 1);
    EXPECT_EQ(UEHistory::GetTotalAmount(UEHLibrary::watch_rewarded_ads), 1);
    EXPECT_FALSE(toastIsUp());

    SetAds(R"("display": false)");
    AdsManager::Rewarded().Show();
    RunSeconds(0.5f);
    EXPECT_EQ(log.TakeErrors("rewarded ads show failed"), 1);
    // The message belongs to an ad that could not be shown; skipping one, as above, brings none.
    EXPECT_TRUE(toastIsUp());
}

// Starting, returning to the game and being switched off must all work without a manager. The 12
// seconds outlast the launch's wait for an app open ad.
TEST_F(PolicyTest, WithoutAManagerThePolicyAsksForNothing)
{
    Scenes::Load("Other Room");
    RunFrames();
    Object& policy = Object::Create("policy");
    policy.Add<AutoShowAppOpenAds>();
    policy.Add<AutoShowBannerAds>();
    policy.Add<AutoShowMRecAds>();
    RunSeconds(1);
    LeaveAndReturn();
    policy.SetActive(false);
    RunSeconds(12);
    EXPECT_FALSE(IsUp("banner") || IsUp("mrec") || IsUp("app open card"));
    EXPECT_FALSE(AdsManager::IsShowingAnyFullScreenAds());
}

// Sets up the analytics services and both trackers before the ad system is placed, so that the
// reports of the first loads are caught too.
class TrackersTest : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    TrackersTest()
    {
        BuildObject("analytics", nullptr, [](Object& root) {
            root.Add<AnalyticsManager>().listAnalyticsService = {root.Add<FirebaseAnalyticsService>()};
            root.Add<ZQR_Tracking_Firebase>();
            root.Add<ZQR_Tracking_AppsFlyer>();
        });
    }

    /// What has been reported about ads since the last call: each name, with its placement and error if it has any.
    std::vector<std::string> TakeReports()
    {
        AnalyticsJournal::Flush();
        const std::string journal = ReadFile(AnalyticsJournal::file());
        std::vector<std::string> reports;
        // The exchange hands back the old position and stores the new end, so each call parses
        // just what was written since the one before.
        for (const std::string& line : Split(journal.substr(std::exchange(bytesRead, journal.size())), '\n')) {
            const Json entry = line.empty() ? Json() : Json::Parse(line, "journal");
            const std::string name = entry["event"].Or(entry["call"].Or(""));
            // Missing parts become empty and are trimmed away: placement "_" with error
            // "Unavailable" gives "ads_reward_fail _ Unavailable", while an entry without either
            // is its bare name.
            const std::string details = entry["values"]["placement"].Or("") + " " + entry["values"]["errormsg"].Or("");
            if (name.starts_with("ad") || name.starts_with("af_"))
                reports.emplace_back(Trim(name + " " + std::string(Trim(details))));
        }
        return reports;
    }

    size_t bytesRead = 0;
};

TEST_P(TrackersTest, ReportTheFunnelWhenTheOtherNetworkIsMissing)
{
    PlaceOnly(GetParam());
    AwaitFirstLoads();
    // The order in which the loads finish is left open here; the later steps are compared in
    // order.
    EXPECT_THAT(TakeReports(), UnorderedElementsAre("ad_inter_load", "af_inters_successfullyloaded",
                                                    "af_rewarded_successfullyloaded"));

    const auto rewarded = AdsManager::Rewarded().Show("home", "revive");
    EXPECT_THAT(TakeReports(), ElementsAre("ads_reward_click home_revive", "af_rewarded_logicgame"));
    // The rewarded ad is still up, so this request is turned away and must leave no click in the
    // funnel.
    AdsManager::Interstitial().Show();
    EXPECT_THAT(TakeReports(), IsEmpty());
    Watch(rewarded, 3.2f);
    EXPECT_THAT(TakeReports(),
                ElementsAre("ad_impression", "ad_impression_zqr", "ad_revenue", "ads_reward_show home_revive",
                            "af_rewarded_displayed", "ads_reward_complete home_revive"));

    // The rewarded ad has been used up and finds no fill, while the interstitial from the first
    // pass is still loaded but can't be displayed. So the rewarded failure is reported at once and
    // again when its new load fails, and the interstitial fails last.
    SetAds(R"("fill": false, "display": false)");
    AdsManager::Rewarded().Show();
    AdsManager::Interstitial().Show();
    RunSeconds(0.5f);
    EXPECT_THAT(TakeReports(),
                ElementsAre("ads_reward_click _", "ads_reward_fail _ Unavailable", "af_rewarded_logicgame",
                            "ad_inter_click", "af_inters_logicgame", "ads_reward_fail _ No ad is on offer",
                            "ad_inter_fail The ad could not be displayed"));
    EXPECT_EQ(log.TakeErrors("failed: "), 2);
}

TEST_P(TrackersTest, ReportAWatchedInterstitial)
{
    PlaceOnly(GetParam());
    AwaitFirstLoads();
    // Discards the reports of the first loads, so that the comparison begins with the click.
    TakeReports();
    Watch(AdsManager::Interstitial().Show());
    EXPECT_THAT(TakeReports(), ElementsAre("ad_inter_click", "af_inters_logicgame", "ad_impression",
                                           "ad_impression_zqr", "ad_revenue", "ad_inter_show", "af_inters_displayed"));
}

INSTANTIATE_TEST_SUITE_P(Ads, TrackersTest, testing::Values("appLovin", "admob"));

}
}
