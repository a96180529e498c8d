/*
 * Drives the ads manager with networks and rewarded cells that do nothing by themselves, so each
 * test decides when a load, reward, close or failure is reported. The fixture builds a manager
 * with one network, and Ready takes a placement through its load so that it can be shown. From
 * there the tests follow the show's token, the published events, the log and the list of requested
 * loads. Many waits are chosen to fall just before or just after a delay in the manager, so
 * changing such a delay means changing them too.
 */
#include <thread>

#include "ads/networks/quick_start.h"
#include "ads_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;

/// A rewarded cell whose provider is the test.
struct ScriptedCell : RewardedAdsCell {
    ScriptedCell(AdsService& network, AdsPlacement placement) : RewardedAdsCell(network, std::move(placement)) {}

    using RewardedAdsCell::SetAdsClosed;
    using RewardedAdsCell::SetAdsDisplayFailed;
    using RewardedAdsCell::SetAdsLoaded;
    using RewardedAdsCell::SetEarnedReward;

    // Reports nothing, so the cell stays in Loading until the test calls SetAdsLoaded.
    void ExecuteLoad() override {}
    void ExecuteDestroy() override {}
    // Returning without a report leaves the ad up until the test closes it or fails it.
    void ExecuteShow() override
    {
        if (throws)
            throw std::runtime_error("provider crashed");
    }

    bool throws = false;
};

// Keeps a record of the cells it is asked for: `loads` has one entry per request in order, while
// `cells` holds the newest cell of each placement.
struct ScriptedPart : RewardedAdsServiceQuickStart {
    explicit ScriptedPart(AdsService& network) : RewardedAdsServiceQuickStart(network)
    {
        // The key of "blank" is a single space. The tests expect loads of "a" and "b" alone, so
        // such a placement has to be passed over.
        listPlacementAndroid = {{"a", "key a"}, {"b", "key b"}, {"blank", " "}};
    }

    std::shared_ptr<RewardedAdsCell> CreateAdsCell(const AdsPlacement& placement) override
    {
        loads.push_back(placement.name);
        return cells[placement.name] = std::make_shared<ScriptedCell>(adsService(), placement);
    }
    // With `forcedShow` set, the cells are bypassed and the test itself settles or cancels the
    // token that the manager is waiting on.
    Token Show(const std::string& name, AdsParameters parameters) override
    {
        return forcedShow ? forcedShow : RewardedAdsServiceQuickStart::Show(name, std::move(parameters));
    }

    std::vector<std::string> loads;
    std::map<std::string, std::shared_ptr<ScriptedCell>> cells;
    Token forcedShow;
};

// A network that starts successfully at once, unless a test replaces `start` or sets `throws`.
// Both must be set before the manager starts its networks.
struct ScriptedNetwork : AdsService {
    RewardedAdsService& Rewarded() override { return part; }
    WaitToken<bool> ExecuteInitialize() override
    {
        // The exception leaves the call itself, so the manager gets no token at all, unlike a
        // start that is refused or canceled.
        return throws ? throw std::runtime_error("provider would not start") : start;
    }

    ScriptedPart part{*this};
    WaitToken<bool> start = WaitToken<bool>::CreateHasResulted(true);
    bool throws = false;
};

// Builds the manager by hand instead of loading the "Ads" scene, so the scripted networks are the
// ones in its list.
class AdsManagerTest : public AdsTest {
protected:
    AdsManager& manager = Object::Create("manager").Add<AdsManager>();
    // Must be declared after `manager`, because its initializer adds the network to the manager's
    // object and list.
    ScriptedNetwork& first = AddNetwork("first");

    ScriptedNetwork& AddNetwork(std::string id)
    {
        auto& network = manager.object().Add<ScriptedNetwork>();
        network.serviceId = std::move(id);
        manager.listAdsService.push_back(network);
        return network;
    }

    // Loads a placement of the first network and answers the load. `at` throws if the request
    // created no cell, which ends the test there instead of adding an empty entry.
    ScriptedCell& Ready(const std::string& name)
    {
        AdsManager::Rewarded().Load(name);
        first.part.cells.at(name)->SetAdsLoaded();
        return *first.part.cells.at(name);
    }
};

// Covers each way a start can go wrong, next to a network that is merely slow. The slow one holds
// back OnInitialized for everybody until it answers.
TEST_F(AdsManagerTest, DropsTheNetworksThatFailToStartAndThenLoadsTheRest)
{
    AddNetwork("refuses").start = WaitToken<bool>::CreateHasResulted(false);
    AddNetwork("canceled").start = WaitToken<bool>::CreateCanceled();
    AddNetwork("throws").throws = true;
    manager.listAdsService.emplace_back();
    ScriptedNetwork& slow = AddNetwork("slow");
    slow.start = WaitToken<bool>::Create();
    int calls = 0;
    AdsManager::OnInitialized([&] { ++calls; });

    RunSeconds(3);
    EXPECT_EQ(calls, 0);
    slow.start.SetResult(true);
    RunFrames(2);
    // Registered after the start is over, this callback has to run at once: no frame passes before
    // the count is checked.
    AdsManager::OnInitialized([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.TakeErrors("AdsService refuses init failed -> remove"), 1);
    EXPECT_EQ(log.TakeErrors("AdsService canceled init failed -> remove"), 1);
    EXPECT_EQ(log.TakeErrors("AdsService throws init failed -> remove"), 1);
    EXPECT_EQ(log.TakeErrors("provider would not start"), 1);
    EXPECT_EQ(log.TakeErrors("There is null ads service in the list"), 1);
    // Six entries were listed: the three failures are removed, while "first", "slow" and the null
    // entry remain.
    EXPECT_EQ(manager.listAdsService.size(), 3u);

    RunSeconds(1.1f);
    EXPECT_THAT(slow.part.loads, ElementsAre("a", "b"));
}

TEST_F(AdsManagerTest, ADuplicateDisappearsAndWithoutAManagerShowsAreRefused)
{
    const Ref<Object> duplicate = Object::Create("duplicate").Add<AdsManager>().object();
    RunFrames(10);
    EXPECT_FALSE(duplicate);
    // The wait is already over, which shows that the duplicate's end did not unregister the first
    // manager.
    EXPECT_TRUE(AdsManager::WaitHasInstance().IsFinished());

    DestroyNow(manager.object());
    EXPECT_TRUE(AdsManager::WaitHasInstance().IsUnfinished());
    // The static accessor has to work with no manager behind it and answer at once with a refusal.
    EXPECT_EQ(AdsManager::Rewarded().Show().Result(), ShowRewardedResult::NoAdsServiceReady);
}

// The walk goes through networks and placements in list order. "a" is not ready, so it is asked to
// load on the way to "b", and the second network, which comes after the hit, is left alone.
TEST_F(AdsManagerTest, ShowsTheFirstReadyAdLoadingThoseBeforeItAndReloadsItLater)
{
    ScriptedCell& cell = Ready("b");
    ScriptedNetwork& second = AddNetwork("second");
    // A placement name nobody knows is refused without asking for a load.
    EXPECT_EQ(AdsManager::Rewarded().Show({.placementName = "unknown"}).Result(),
              ShowRewardedResult::NoAdsServiceReady);
    EXPECT_THAT(first.part.loads, ElementsAre("b"));

    const auto show = AdsManager::Rewarded().Show("", "");
    EXPECT_THAT(first.part.loads, ElementsAre("b", "a"));
    EXPECT_TRUE(second.part.loads.empty());
    EXPECT_EQ(cell.Parameters, nullptr);
    // Full-screen formats exclude each other: with the rewarded ad up, an interstitial is answered
    // with Pending.
    EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::Pending);

    // Between two load passes, so that only the reload can ask.
    RunSeconds(2);
    cell.SetEarnedReward();
    cell.SetAdsClosed();
    RunSeconds(3);
    EXPECT_EQ(show.Result(), ShowRewardedResult::Finished);
    // The shown placement is requested again between 3 and 3.3 seconds after its close, so there
    // are still two loads here and a third shortly after.
    EXPECT_EQ(first.part.loads.size(), 2u);
    RunSeconds(0.3f);
    EXPECT_THAT(first.part.loads, ElementsAre("b", "a", "b"));
}

TEST_F(AdsManagerTest, ConditionsComeBeforeAnyLoadingAndASelectorReplacesTheWalk)
{
    struct Never : AdsCondition {
        bool CanShow() override { return false; }
    };
    // Picks "b" when no placement is named and finds nothing when one is, so neither answer can be
    // mistaken for that of the ordinary walk.
    struct AlwaysB : AdsSelector {
        std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot() override
        {
            return AdsReadyData{object().Get<AdsService>(), "b"};
        }
        std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot(std::string_view) override { return std::nullopt; }
    };

    // The null entry is logged and passed over, and the refusal comes from the condition behind
    // it.
    manager.rewarded.listCondition = {nullptr, manager.object().Add<Never>()};
    EXPECT_EQ(manager.rewarded.Show().Result(), ShowRewardedResult::NotEnoughCondition);
    EXPECT_EQ(log.TakeErrors("There is null rewarded condition in the list"), 1);
    EXPECT_TRUE(first.part.loads.empty());

    manager.rewarded.listCondition.clear();
    manager.rewarded.adsSelector = manager.object().Add<AlwaysB>();
    Ready("a");
    const ScriptedCell& chosen = Ready("b");
    // "a" is ready, yet the show is refused, because the selector's answer for a named placement
    // is final.
    EXPECT_EQ(manager.rewarded.Show({.placementName = "a"}).Result(), ShowRewardedResult::NoAdsServiceReady);
    manager.rewarded.Show();
    EXPECT_EQ(chosen.AdsStatus(), RewardedAdsCellStatus::Showing);
}

TEST_F(AdsManagerTest, ReportsFromAnotherThreadAreHeardOnTheMainOne)
{
    std::vector<bool> onMainThread;
    manager.rewarded.Events.OnEarnedReward.Subscribe(
        [&](const auto&) { onMainThread.push_back(VorlanRx::IsMainThread()); });
    ScriptedCell& cell = Ready("a");
    const auto show = manager.rewarded.Show();
    // The join puts all three reports in before the main thread runs another frame. The reward
    // after the first close must still count, and the second close must not produce another event.
    std::thread([&] {
        cell.SetAdsClosed();
        cell.SetEarnedReward();
        cell.SetAdsClosed();
    }).join();

    RunSeconds(1);
    EXPECT_EQ(show.Result(), ShowRewardedResult::Finished);
    EXPECT_THAT(onMainThread, ElementsAre(true));
}

// Two breakdowns at different moments: "a" throws inside the call, so validation already records
// the failure, while the second show is accepted and its token canceled afterwards. Both end as
// Failed, and neither counts as a successful show.
TEST_F(AdsManagerTest, AShowThatBreaksCountsAsFailedAndFreesTheScreen)
{
    std::vector<ValidateRewardedResult> decisions;
    AdsManager::Rewarded().PhaseEvents.OnAfterValidate.Subscribe(
        [&](const auto& data) { decisions.push_back(data.validateResult); });
    Ready("a").throws = true;
    Ready("b");

    EXPECT_EQ(AdsManager::Rewarded().Show().Result(), ShowRewardedResult::Failed);
    EXPECT_EQ(log.TakeErrors("provider crashed"), 1);

    first.part.forcedShow = WaitToken<ShowRewardedResult>::Create();
    const auto show = AdsManager::Rewarded().Show();
    first.part.forcedShow.Cancel();
    EXPECT_EQ(show.Result(), ShowRewardedResult::Failed);
    EXPECT_FALSE(AdsManager::IsShowingAnyFullScreenAds());
    EXPECT_EQ(AdsManager::Rewarded().LastRealTimeEndShowSuccess(), kAdsNever);
    EXPECT_THAT(decisions,
                ElementsAre(ValidateRewardedResult::SuccessButFailedOnShow, ValidateRewardedResult::Success));
}

TEST_F(AdsManagerTest, TheRewardRule)
{
    using enum ShowRewardedResult;
    // Each case opens the ad for `secondsOpen`, closes it, and half a second later runs
    // `duringGrace`, before the result is final. A reward counts even after the close, and so does
    // having been open for long: 29.5 seconds without a reward is Skipped, 30.5 is Finished. A
    // display failure overrides both, as the 31 second case shows. A finished ad publishes the
    // earned event in place of the closed one.
    const struct {
        const char* name;
        float secondsOpen;
        std::function<void(ScriptedCell&)> duringGrace;
        ShowRewardedResult result;
        const char* events;
    } cases[] = {
        {"no reward", 29.5f, [](auto&) {}, Skipped, "closed "},
        {"open for long", 30.5f, [](auto&) {}, Finished, "earned "},
        {"late reward", 1, [](auto& cell) { cell.SetEarnedReward(); }, Finished, "earned "},
        {"closed twice", 1, [](auto& cell) { cell.SetAdsClosed(); }, Skipped, "closed "},
        {"rewarded between two closes", 1, [](auto& cell) { cell.SetEarnedReward(), cell.SetAdsClosed(); }, Finished,
         "earned "},
        {"failed after the close", 31, [](auto& cell) { cell.SetAdsDisplayFailed(7, "lost"); }, Failed, ""},
    };
    std::string events;
    AdsManager::Rewarded().Events.OnClosed.Subscribe([&](const auto&) { events += "closed "; });
    AdsManager::Rewarded().Events.OnEarnedReward.Subscribe([&](const auto&) { events += "earned "; });

    for (const auto& each : cases) {
        events.clear();
        ScriptedCell& cell = Ready("a");
        const auto show = AdsManager::Rewarded().Show();
        RunSeconds(each.secondsOpen);
        cell.SetAdsClosed();
        // Short enough to stay within the grace period after the close; the second that follows
        // the late report is enough to end it.
        RunSeconds(0.5f);
        each.duringGrace(cell);
        RunSeconds(1);
        EXPECT_EQ(show.Result(), each.result) << each.name;
        EXPECT_EQ(events, each.events) << each.name;
    }
    EXPECT_EQ(log.TakeErrors("first rewarded ads show failed: lost. Ads Placement: a"), 1);
}

// The cell is already loaded and not on show, so both a second load report and a reward come at
// the wrong time. Each is logged, and the status stays at WaitToShow.
TEST_F(AdsManagerTest, AReportOutOfTurnIsLoggedAndChangesNothing)
{
    ScriptedCell& cell = Ready("a");
    cell.SetAdsLoaded();
    cell.SetEarnedReward();
    EXPECT_EQ(cell.AdsStatus(), RewardedAdsCellStatus::WaitToShow);
    EXPECT_EQ(
        log.TakeErrors("first rewarded ads cannot SetAdsLoaded because AdsStatus is not Loading. Ads Placement: a"), 1);
    EXPECT_EQ(log.TakeErrors("cannot SetEarnedReward because AdsStatus is not Showing"), 1);
}

}
}
