/*
 * Checks the remote config getters against what a fetch delivers, from the first read to one made
 * after the manager is gone. `Start` overlays settings and puts a manager and its service on one
 * object; the tests then run frames to let the fetch proceed and compare the getters with
 * `defaults`. Two tests swap in `ScriptedSdk` before `Start` and end its tasks by hand. The last
 * test builds no manager and works on the static declarations alone.
 */
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "sdk/remote_config_sdk.h"
#include "sdk/sdk.h"
#include "services/config/firebase_remote_config_service.h"
#include "services/config/game_config_library.h"
#include "services/config/remote_config_manager.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

using Manager = RemoteConfigManager;

/// It knows one key, and the test decides how each step ends.
struct ScriptedSdk : RemoteConfigSdk {
    // A refusal throws from the call itself, before there is a task to wait for, unlike a fault
    // set on `fetch`.
    Task<> FetchAsync(std::chrono::minutes) override { return refuses ? throw std::runtime_error("refused") : fetch; }
    Task<> ActivateAsync() override { return activation; }
    LastFetchStatus lastFetchStatus() const override { return status; }
    FetchFailureReason lastFetchFailureReason() const override { return FetchFailureReason::Throttled; }
    std::vector<std::string> Keys() const override { return {"inter_interval"}; }
    RemoteValue GetValue(const std::string&) const override { return {value}; }

    // Both tasks stay unfinished until a test ends them with a result, a fault or a cancel.
    Task<> fetch = Task<>::Pending();
    Task<> activation = Task<>::Pending();
    LastFetchStatus status = LastFetchStatus::Success;
    std::string value = "7";
    bool refuses = false;
};

class RemoteConfigTest : public ReactiveTest {
protected:
    static void Start(std::string_view settings = "{}")
    {
        Settings::Overlay(Json::Parse(settings, "test"));
        GameConfigLibrary::AutoInitGameConfigManager();
        Object& object = Object::Create("config");
        // The right side of an assignment is evaluated first, so the service is added before the
        // manager, which then has it before any frame runs.
        object.Add<Manager>().remoteConfigService = object.Add<FirebaseRemoteConfigService>();
    }

    static std::vector<int> Numbers()
    {
        using namespace GameConfigLibrary;
        // The order must stay that of `defaults`, because the two lists are compared place by
        // place.
        return {interInterval(), interIntervalFromRewarded(), appOpenAdsInterval(),
                appOpenAds_Condition_NumberOpenApp(), interIntervalSwitchRoom()};
    }

    const std::vector<int> defaults{20, 20, 20, 2, 30};
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsUnlessAbsentOrOfTheWrongType)
{
    // 4294967301 is 2^32 + 5 and comes out as the int 5; the string "6" comes out as 6. Neither
    // "soon" nor 1.5 is a whole number, so those keys keep 20 and 2. The room switch interval is
    // absent and keeps 30.
    Start(R"({"remoteConfig": {"game_config_id": "b", "inter_interval": 4294967301, "inter_interval_from_rewarded": "6",
                               "app_open_ads_interval": "soon", "aoa_condition_number_open_app": 1.5,
                               "flag": true, "share": 0.25}})");
    Manager::AddDefaultConfigCollection({{"flag", false}, {"share", 1.0f}});
    // No frame has run, so the fetch has not ended. This read must not fix the defaults, or the
    // later ones could not give 5 and 6.
    EXPECT_EQ(Numbers(), defaults);

    RunSeconds(1);
    EXPECT_EQ(Manager::GetWaitTokenFetchConfig(3).Result(), FetchConfigStatus::FetchSuccess);
    EXPECT_EQ(GameConfigLibrary::gameConfigId(), "b");
    EXPECT_TRUE(Manager::GetValue<bool>("flag"));
    EXPECT_EQ(Manager::GetValue<float>("share"), 0.25f);
    // Two bad keys read twice still leave two errors in all, so a key complains once and not at
    // each read.
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(Numbers(), (std::vector{5, 6, 20, 2, 30}));
    EXPECT_EQ(log.TakeErrors("is not a whole number"), 2);
}

TEST_F(RemoteConfigTest, AKeyFirstReadAfterTheManagerHasGoneIsItsDefault)
{
    Start(R"({"remoteConfig": {"inter_interval": 4, "app_open_ads_interval": 9}})");
    RunSeconds(1);
    ASSERT_EQ(Manager::FetchConfigStatus(), FetchConfigStatus::FetchSuccess);
    EXPECT_EQ(GameConfigLibrary::interInterval(), 4);

    DestroyNow(Manager::Instance());
    // The 4 was read while the manager lived and is kept. The 9 was served too but never read, so
    // the next line gets the default of 20.
    EXPECT_EQ(GameConfigLibrary::interInterval(), 4);
    EXPECT_EQ(GameConfigLibrary::appOpenAdsInterval(), 20);
}

TEST_F(RemoteConfigTest, WithTheServicesDownEveryWaitEndsByItsTimeOut)
{
    Start(R"({"services": {"available": false}, "remoteConfig": {"inter_interval": 1}})");
    const auto wait = Manager::GetWaitTokenFetchConfig(3);
    // A wait of 3 s is still open after 180 frames and ends within the 12 that follow.
    RunSeconds(3);
    EXPECT_TRUE(wait.IsUnfinished());
    RunSeconds(0.2f);
    EXPECT_EQ(wait.Result(), FetchConfigStatus::NotFetch);
    EXPECT_EQ(Manager::wtInit().Result(), InitStatus::InitFailed);
    EXPECT_EQ(log.TakeErrors(), 1);

    // This brings the total to 3 + 0.2 + 57 = 60.2 seconds, by which time the start of the fetch
    // has given up as well.
    RunSeconds(57);
    EXPECT_EQ(log.TakeErrors("start fetch -> timeout"), 1);
    EXPECT_EQ(Numbers(), defaults);
}

TEST_F(RemoteConfigTest, ASlowFetchStillTakesEffectAndTheFirstReadFixesAValue)
{
    auto& sdk = ReplaceSdk<RemoteConfigSdk, ScriptedSdk>();
    sdk.fetch.SetResult();
    sdk.activation.SetResult();
    // Both tasks are done, yet a status of Pending keeps the manager fetching.
    sdk.status = LastFetchStatus::Pending;
    Start();
    const auto wait = Manager::GetWaitTokenFetchConfig(3);
    RunSeconds(8);
    EXPECT_EQ(wait.Result(), FetchConfigStatus::Fetching);
    // A request made during a fetch gets the token of the one under way; the log count at the end
    // confirms that just one began.
    EXPECT_EQ(Manager::FetchConfig(), Manager::GetWaitTokenFetchConfig());
    EXPECT_EQ(log.TakeErrors("fetch timeout"), 1);
    EXPECT_EQ(GameConfigLibrary::interInterval(), 20);

    sdk.status = LastFetchStatus::Success;
    RunSeconds(0.4f);
    // The default read during the fetch did not stick, but this first read after success does: the
    // 8 set next is not seen.
    EXPECT_EQ(GameConfigLibrary::interInterval(), 7);
    sdk.value = "8";
    EXPECT_EQ(GameConfigLibrary::interInterval(), 7);
    EXPECT_EQ(log.Count("RemoteConfigManager fetching..."), 1);
}

TEST_F(RemoteConfigTest, EveryWayAFetchCanFailLeavesTheDefaults)
{
    const auto fault = std::make_exception_ptr(std::runtime_error("no network"));
    const std::pair<std::function<void(ScriptedSdk&)>, const char*> cases[] = {
        {[](auto& sdk) { sdk.refuses = true; }, "refused"},
        {[](auto& sdk) { sdk.fetch.Cancel(); }, "fetchTask is canceled"},
        {[&](auto& sdk) { sdk.fetch.SetFault(fault); }, "no network"},
        {[](auto& sdk) { sdk.status = LastFetchStatus::Failure; }, "fetch failed: Throttled"},
        {[](auto& sdk) { sdk.activation.Cancel(); }, "ActivateTask Canceled"},
        {[&](auto& sdk) { sdk.activation.SetFault(fault); }, "no network"},
    };
    for (const auto& [spoil, error] : cases) {
        SCOPED_TRACE(error);
        auto& sdk = ReplaceSdk<RemoteConfigSdk, ScriptedSdk>();
        spoil(sdk);
        // For the cases that cancel or fault `fetch`, the first ending stands, as their expected
        // messages show. The later cases need this result to get as far as the status and the
        // activation.
        sdk.fetch.SetResult();
        Start();
        RunSeconds(1);
        EXPECT_EQ(Manager::GetWaitTokenFetchConfig().Result(), FetchConfigStatus::FetchFailed);
        EXPECT_EQ(Numbers(), defaults);
        EXPECT_EQ(log.TakeErrors(error), 1);
        // Clears whatever else the failure logged, so that it neither fails the test nor counts in
        // the next case.
        log.TakeErrors();
        Restart();
    }
}

TEST_F(RemoteConfigTest, AKeyIsDeclaredOnceAndReadOnlyAsItsOwnType)
{
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_TRUE(Manager::AddDefaultConfig("name", "first"));
    // The repeated "name" and the empty "nothing" cost one error each, while "count" from the same
    // list is still accepted.
    Manager::AddDefaultConfigCollection({{"name", "second"}, {"nothing", {}}, {"count", 3}});
    EXPECT_EQ(log.TakeErrors(), 2);
    EXPECT_EQ(Manager::GetValue<std::string>("name"), "first");
    EXPECT_EQ(Manager::GetValue<int>("count"), 3);
    EXPECT_THAT([] { Manager::GetValue<int>("name"); },
                ThrowsMessage<std::logic_error>(HasSubstr("name  -  The type declared in default is: string")));

    EXPECT_TRUE(Manager::RemoveDefaultConfig("count"));
    EXPECT_THAT([] { Manager::GetValue<int>("count"); },
                ThrowsMessage<std::logic_error>(HasSubstr("has not been declared for this key: count")));
    // With no manager the token is already finished, so nobody waits on it in vain.
    EXPECT_EQ(Manager::FetchConfig().Result(), FetchConfigStatus::FetchFailed);
    EXPECT_EQ(log.TakeErrors("Instance not exist"), 1);
}

}
}
