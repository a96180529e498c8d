/*
 * Plays the boot through a playtest driver and checks when it asks for the first scene, which
 * configuration it uses and whether missions are drawn. Most tests lay JSON over the settings,
 * then let RunBoot wait until the recorded load time is positive. Tests that boot more than once
 * call Restart between passes.
 */
#include <gtest/gtest.h>

#include "ads/policy/first_scene_load.h"
#include "data/missions/daily_mission_di.h"
#include "engine/core/settings.h"
#include "engine/platform/permissions.h"
#include "playtest/driver.h"
#include "sdk/remote_config_sdk.h"
#include "sdk/sdk.h"
#include "ui/scenes/scene_transitioner.h"
#include "ui/widgets/progressor.h"

namespace bonko {
namespace {

// Fetch and activation stay pending for good, so a boot that uses this service can go on only by
// its own time limit. The status agrees: still Pending, with no keys and empty values.
struct SilentConfig : RemoteConfigSdk {
    Task<> FetchAsync(std::chrono::minutes) override { return Task<>::Pending(); }
    Task<> ActivateAsync() override { return Task<>::Pending(); }
    LastFetchStatus lastFetchStatus() const override { return LastFetchStatus::Pending; }
    FetchFailureReason lastFetchFailureReason() const override { return FetchFailureReason::Error; }
    std::vector<std::string> Keys() const override { return {}; }
    RemoteValue GetValue(const std::string&) const override { return {}; }
};

class BootTest : public testing::Test {
protected:
    static void WithoutConsent() { Settings::Overlay(Json::Parse(R"({"ads": {"consentApplies": false}})", "test")); }

    /// The real time at which the boot asks for the home.
    float RunBoot()
    {
        WithoutConsent();
        EXPECT_TRUE(game.WaitFor([] { return FirstSceneLoad::lastRealtimeLoadFirstScene() > 0; }));
        return FirstSceneLoad::lastRealtimeLoadFirstScene();
    }

    playtest::Driver game;
};

TEST_F(BootTest, TakesLittleMoreThanItsFixedWaitsAndUsesTheFetchedConfiguration)
{
    Settings::Overlay(Json::Parse(R"({"remoteConfig": {"game_config_id": "spring"}})", "test"));
    const float seconds = RunBoot();
    EXPECT_GT(seconds, 1.33f);
    EXPECT_LT(seconds, 1.8f);
    game.Play("expect log \"GameConfigId: spring\"\nexpect event open_app\nexpect log \"Retention: 0\"\nwait 1");
    EXPECT_TRUE(Permissions::Has(Permissions::kNotifications));
}

TEST_F(BootTest, NoAdIsReportedBeforeAnalyticsIsReadyHoweverQuickOrSlowTheServices)
{
    // The latencies move the services' answers across the boot's own steps. The doubled braces
    // come out single, so 0.2 gives {"services": {"latencySeconds": 0.2}}.
    for (const float latency : {0.0f, 0.02f, 0.05f, 0.2f, 0.9f}) {
        Settings::Overlay(Json::Parse(fmt::format(R"({{"services": {{"latencySeconds": {}}}}})", latency), "test"));
        RunBoot();
        EXPECT_NO_THROW(game.Wait(3)) << latency;
        game.Restart();
    }
}

TEST_F(BootTest, AFetchThatNeverEndsHoldsItForThreeSeconds)
{
    // Swapped in before any time is played, so that the boot's fetch meets the silent service.
    ReplaceSdk<RemoteConfigSdk, SilentConfig>();
    WithoutConsent();
    game.Wait(4);
    EXPECT_NEAR(SceneTransitioner::Default().progressor->AnimateProgress(), 0.5f, 0.05f);
    // RunBoot returns the moment of the load, not the time since the call, so the four seconds
    // already waited are part of the 4.6: a normal boot of 1.33 to 1.8 s plus the three-second
    // limit.
    EXPECT_NEAR(RunBoot(), 4.6f, 0.3f);
    game.Play("expect log \"GameConfigId: local\"");
}

TEST_F(BootTest, ASceneAskedForBeforeTheBootSceneIsBuiltTakesOverWithoutTouchingTheBootsLeftovers)
{
    EXPECT_NO_THROW(game.Play("load \"Kit Gallery\"\nuntil scene \"Kit Gallery\"\nwait 2"));
}

TEST_F(BootTest, MissionsAreDrawnOnceOnEachNewDay)
{
    for (const auto& [daysLater, expectedDraws] : {std::pair{0, 1}, {0, 0}, {1, 1}}) {
        int draws = 0;
        // Subscribed before the calendar moves and the boot runs, so a draw made by either is
        // counted. The second pass stays on the same day and expects none.
        DailyMissionDI::onResetNewDay().Subscribe([&] { ++draws; });
        game.MoveCalendar(TimeSpan::FromDays(daysLater));
        RunBoot();
        EXPECT_EQ(draws, expectedDraws);
        EXPECT_EQ(DailyMissionDI::GetListMissionToday().size(), 10u);
        game.Restart();
    }
}

}
}
