#include "ads/formats/native_panel.h"
#include "ads/formats/showing_ads_overlay.h"
#include "ads/networks/admob/admob_ads_service.h"
#include "ads/networks/app_lovin/app_lovin_ads_service.h"
#include "ads/networks/fake/fake_ads_screens.h"
#include "ads_test.h"
#include "content/ads/native_ad_panel.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/layout/fitters.h"
#include "sdk/sdk.h"
#include "services/consent/gdpr_di.h"
#include "services/consent/popup_gdpr_manager.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

using NetworksTest = AdsTest;

// Registers a recipe that builds nothing over the real one, so it has to run after Prepare has
// registered the prefabs.
void RemovePrefab(std::string_view path)
{
    Resources::Register<PrefabRecipe>(path, [] { return nullptr; });
}

// The manager's own start and one requested from outside wait for the same answer, and the outside
// callback runs once. After a restart the stored answer is enough: the system starts with no
// button tapped.
TEST_F(NetworksTest, ConsentIsAskedOnceAndHoldsTheStart)
{
    SetAds(R"("consentApplies": true)");
    Place();
    int calls = 0;
    const auto started =
        AdsManager::GetAdsService<AppLovinAdsService>()->InitializeFromExternal([&](auto&) { ++calls; });
    RunSeconds(3);
    EXPECT_FALSE(AdsManager::IsInitialized());

    TapAfter("buttonAccept", 0);
    RunSeconds(1);
    EXPECT_TRUE(started.HasResulted() && AdsManager::IsInitialized());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GdprDI::GdprStatus(), GdprStatus::Authorized);

    Restart();
    Prepare();
    // Prepare has just set consentApplies to false, so it must be turned on again, or the second
    // start would prove nothing about the stored answer.
    SetAds(R"("consentApplies": true)");
    Place();
    RunSeconds(1);
    EXPECT_TRUE(AdsManager::IsInitialized());
}

// A popup that can't be built must not block the ads for good, but neither may it pass for an
// answer: the status stays NotDetermined, so the question remains open.
TEST_F(NetworksTest, WithoutAConsentPopupTheStartGoesOnAndNoAnswerIsStored)
{
    SetAds(R"("consentApplies": true)");
    RemovePrefab(fmt::format("{}{}", WindowManager::rootFolderResource, PopupGDPRManager::kWindowName));
    Place();
    RunSeconds(3);
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_EQ(GdprDI::GdprStatus(), GdprStatus::NotDetermined);
    EXPECT_EQ(log.TakeErrors("There is no consent popup to ask with"), 1);
    log.TakeErrors();
}

TEST_F(NetworksTest, ACellIgnoresNewsOfAnotherAdUnit)
{
    PlaceOnly("appLovin");
    AdsManager::Rewarded().Load("default");
    // This arrives while the cell's own load is still under way. Were the unit's id not compared,
    // the ad would count as ready at once instead of half a second later.
    Sdk<AppLovinSdk>().eventsOf(AdKind::Rewarded).onLoaded.Invoke("another");
    EXPECT_FALSE(AdsManager::Rewarded().IsAnyReady());
    RunSeconds(0.5f);
    EXPECT_TRUE(AdsManager::Rewarded().IsAnyReady());
}

TEST_F(NetworksTest, AFailedLoadIsTriedAgainByTheNextPassAndACardHoldsTheGame)
{
    SetAds(R"("fill": false)");
    PlaceOnly("admob");
    AwaitFirstLoads();
    // One failure for each of three loads in the first pass.
    EXPECT_EQ(log.TakeErrors("ads load failed"), 3);
    SetAds(R"("fill": true)");
    // This makes about 10 seconds since the system was placed, still too early for the next pass
    // to have brought an ad; two more seconds are enough.
    RunSeconds(8);
    EXPECT_FALSE(AdsManager::AppOpen().IsAnyReady());
    RunSeconds(2);

    AdsManager::AppOpen().Show();
    RunSeconds(1);
    EXPECT_TRUE(IsUp("app open card"));
    // Game time stands still while the card is up, although RunSeconds has gone on for a second.
    EXPECT_EQ(Time::deltaTime(), 0);
}

TEST_F(NetworksTest, AnMRecGoesToThePositionOfTheSameName)
{
    PlaceOnly("appLovin");
    AdsManager::MRec().Show(MRecPosition::CenterLeft);
    RunSeconds(0.5f);
    const Rect frame = RectOf(*Scenes::Find("frame")).screenRect();
    EXPECT_NEAR(frame.min.x, 0, 1);
    // The two edges add up to the screen's height exactly when the frame is centered: on a screen
    // 1000 high, a frame from 375 to 625 gives 1000.
    EXPECT_NEAR(frame.min.y + frame.max.y, Screen::height(), 1);
}

// The setting has to be in place before the network is, so that the loads use the test ad unit,
// which the paid event then reports.
TEST_F(NetworksTest, TestModeAndRevenueOfTheSecondNetwork)
{
    SetAds(R"("admob": {"testMode": true})");
    PlaceOnly("admob");
    AwaitFirstLoads();
    std::vector<OnAdmobAdsPaidData> paid;
    AdsManager::GetAdsService<AdmobAdsService>()->OnPaid.Subscribe([&](const auto& data) { paid.push_back(data); });
    Watch(AdsManager::Interstitial().Show());

    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].adUnit, AdmobAdsService::interstitialAdUnitTest);
    EXPECT_EQ(paid[0].adFormat, "INTER");
    EXPECT_EQ(paid[0].adSourceName, "Placeholder");
    EXPECT_DOUBLE_EQ(paid[0].revenue, 0.006);
    // Paid data can also be built from empty details; the source name is then empty.
    EXPECT_EQ(MakeAdmobPaidData(AdsFormat::AppOpen, "unit", {}, {}).adSourceName, "");
}

class BannerTest : public AdsTest, public testing::WithParamInterface<std::string> {};

// A banner can be hidden before it has loaded, while it is up, and under a name that isn't
// showing. Each show after a real hide must work again.
TEST_P(BannerTest, HidingCallsOffABannerThatIsOnItsWayAndAllowsTheNext)
{
    PlaceOnly(GetParam());
    // The fake network takes part only once it is switched on, here and in the tests below.
    if (GetParam() == "fake")
        Fake().SetActiveMode(FakeAdsActiveMode::On);
    BannerAdsManager& banner = AdsManager::Banner();

    const auto calledOff = banner.Show();
    EXPECT_TRUE(banner.IsAnyShowingOrWillShow());
    banner.HideAll();
    EXPECT_FALSE(banner.IsAnyShowingOrWillShow());
    RunSeconds(1.5f);
    // The called-off show still ends in Success; what the hide guarantees is that no frame appears
    // once the load is through.
    EXPECT_EQ(calledOff.Result(), ShowBannerResult::Success);
    EXPECT_FALSE(IsUp("frame"));

    banner.Show();
    RunSeconds(1.5f);
    // Hiding an unknown placement changes nothing, so the banner is still up and the next show is
    // answered with Pending.
    banner.Hide("another");
    EXPECT_EQ(banner.Show().Result(), ShowBannerResult::Pending);
    banner.Hide("default");
    EXPECT_FALSE(IsUp("frame"));
    banner.Show();
    RunSeconds(1.5f);
    EXPECT_TRUE(banner.IsAnyShowing() && IsUp("frame"));
}

INSTANTIATE_TEST_SUITE_P(Ads, BannerTest, testing::Values("appLovin", "admob", "fake"));

/// A dead character waits for his revival ad with the game's time standing still.
class FrozenGameTest : public AdsTest, public testing::WithParamInterface<std::string> {};

// With the time scale at zero, the countdown, the buttons and the end of the show must all run on
// real time, or the wait for the result would run out.
TEST_P(FrozenGameTest, ARewardedAdRunsOnRealTime)
{
    PlaceOnly(GetParam());
    const bool isFake = GetParam() == "fake";
    if (isFake)
        Fake().SetActiveMode(FakeAdsActiveMode::On);
    // The loads are awaited before time is stopped, so the test is about the show alone.
    AwaitFirstLoads();
    Time::SetTimeScale(0);

    const auto show = AdsManager::Rewarded().Show("popup_ask_revive", "revive");
    // The fake ad has a button that grants the reward at once; the other cards have to stay open
    // for a while before closing them earns it.
    TapAfter(isFake ? "buttonFinish" : "buttonCloseAd", isFake ? 0 : 3.2f);
    EXPECT_TRUE(RunUntil([&] { return show.IsFinished(); }, 2));
    Time::SetTimeScale(1);
    EXPECT_EQ(show.Result(), ShowRewardedResult::Finished);
    EXPECT_FALSE(IsOverlayUp());
}

INSTANTIATE_TEST_SUITE_P(Ads, FrozenGameTest, testing::Values("appLovin", "admob", "fake"));

// The fake network is switched on after the real ones have had time to load and still answers
// first. The results are read with no frame in between, so a silent show must settle within the
// call.
TEST_F(NetworksTest, TheSilentFakeNetworkAnswersAtOnceAheadOfTheRealOnes)
{
    Place();
    AwaitFirstLoads();
    Fake().SetActiveMode(FakeAdsActiveMode::On);
    Fake().SetShowMode(FakeAdsShowMode::Silent);
    EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::Skipped);
    EXPECT_EQ(AdsManager::Rewarded().Show().Result(), ShowRewardedResult::Finished);
    EXPECT_FALSE(IsOverlayUp());
}

// With neither ad screens nor overlay to build, each show must end as Failed. The second show also
// proves that the first released the full-screen lock, since otherwise it would not get as far as
// failing.
TEST_F(NetworksTest, MissingScreensFailTheShowInsteadOfLockingTheAds)
{
    for (const auto path : {FakeAdsFullScreenUI::kPath, FakeAdsAppOpenUI::kPath, ShowingAdsOverlayUI::kPath})
        RemovePrefab(path);
    PlaceOnly("fake");
    Fake().SetActiveMode(FakeAdsActiveMode::On);

    const auto rewarded = AdsManager::Rewarded().Show();
    RunSeconds(1);
    const auto appOpen = AdsManager::AppOpen().Show();
    RunSeconds(1);
    EXPECT_EQ(rewarded.Result(), ShowRewardedResult::Failed);
    EXPECT_EQ(appOpen.Result(), ShowAppOpenResult::Failed);
    // Once for each of the two shows, as with the missing ad screen below.
    EXPECT_EQ(log.TakeErrors("Cannot found ShowingAdsOverlayUI"), 2);
    EXPECT_EQ(log.TakeErrors("at path: Resources/Vorlan/AdsSystem/FakeAds/"), 2);
}

TEST_F(NetworksTest, ANativePanelWaitsForTheManagerAndAppearsFilled)
{
    Ref<NativePanel> panel;
    // The panel's screen has to outlive the scene load in PlaceOnly, because the panel is built
    // before there is a manager.
    Scenes::KeepAcrossLoads(BuildObject("screen", nullptr, [&](Object& root) {
        root.Add<Canvas>();
        panel = NativeAdPanel(root, "panel");
    }));
    RunSeconds(2);
    // With no manager the panel keeps waiting; it must not conclude that there is no ad.
    EXPECT_FALSE(log.Contains("No ads ready"));

    PlaceOnly("fake");
    Fake().SetActiveMode(FakeAdsActiveMode::On);
    RunSeconds(0.8f);
    panel->Show();
    // The panel stays transparent until its contents are filled in, so no empty frame is seen.
    EXPECT_EQ(panel->canvasGroup->alpha, 0);
    RunSeconds(2);

    EXPECT_EQ(log.Count("Show Native Ads Success"), 1);
    EXPECT_EQ(panel->canvasGroup->alpha, 1);
    EXPECT_EQ(panel->textHeadline->text(), "Fake Headline");
    // The rating varies, so the pattern accepts 4.0 to 4.9 and 5.0, always with one decimal.
    EXPECT_THAT(panel->textStarRating->text(), testing::MatchesRegex(R"(4\.[0-9]|5\.0)"));
    EXPECT_NEAR(panel->imageMainBg->object().Require<AspectFitter>().aspectRatio(), 1.911f, 0.001f);
}

}
}
