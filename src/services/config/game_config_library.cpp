/*
 * Declares the default of each remote value and offers a typed getter for each. The start-up hook
 * declares them before it starts a routine that follows the fetch and logs its outcome. Getters
 * ask `RemoteConfigManager` anew on each call and keep nothing here, so the defaults must be
 * declared before the first read.
 */
#include "services/config/game_config_library.h"

#include "engine/core/time.h"
#include "services/config/remote_config_manager.h"

namespace bonko::GameConfigLibrary {
namespace {

constexpr int kFramesBeforeTiming = 5;
constexpr float waitStartFetchConfigTimeOut = 60;
constexpr float kFetchTimeOut = 5;

constexpr const char* kGameConfigId = "game_config_id";
constexpr const char* kInterInterval = "inter_interval";
constexpr const char* kInterIntervalFromRewarded = "inter_interval_from_rewarded";
constexpr const char* kAppOpenAdsInterval = "app_open_ads_interval";
constexpr const char* kNumberOpenApp = "aoa_condition_number_open_app";
constexpr const char* kInterIntervalSwitchRoom = "inter_interval_switch_room";

// Returns when the status changes or the time is up, without telling which; the caller reads the
// status again. Unscaled time keeps the limit running while the game's time is stopped.
Routine WaitWhileFetchIs(FetchConfigStatus status, float mostSeconds)
{
    const float start = Time::unscaledTime();
    while (RemoteConfigManager::FetchConfigStatus() == status && Time::unscaledTime() - start < mostSeconds)
        co_await NextFrame{};
}

/// It only reports: values are read on demand, so a fetch that ends later still takes effect.
Routine WatchFetch()
{
    Log::Info("GameConfigManager.Init - Wait RemoteConfigManager start fetch");
    // These frames come before the clock starts, so they do not count towards the 60 seconds.
    for (int frame = 0; frame < kFramesBeforeTiming; ++frame)
        co_await NextFrame{};
    co_await WaitWhileFetchIs(FetchConfigStatus::NotFetch, waitStartFetchConfigTimeOut);
    // Falls through at once unless a fetch is running. If one starts 10 seconds into the first
    // wait, this one gives up about 15 seconds in.
    co_await WaitWhileFetchIs(FetchConfigStatus::Fetching, kFetchTimeOut);

    switch (RemoteConfigManager::FetchConfigStatus()) {
    // Still this status means that the first wait ran out.
    case FetchConfigStatus::NotFetch:
        Log::Error("GameConfigManager.Init - Wait RemoteConfigManager start fetch -> timeout");
        break;
    case FetchConfigStatus::Fetching:
        Log::Error("GameConfigManager.Init - Wait RemoteConfigManager fetch timeout");
        break;
    case FetchConfigStatus::FetchFailed: Log::Error("GameConfigManager.Init - RemoteConfigManager fetch failed"); break;
    case FetchConfigStatus::FetchSuccess:
        Log::Info("GameConfigManager.Init - RemoteConfigManager fetch success");
        break;
    }
}

}

void AutoInitGameConfigManager()
{
    Log::Info("GameConfigManager.Init - Add default config to remote config");
    // Comes first because reading a key without a default throws.
    DeclareDefaults();
    VorlanRx::RunRoutine(WatchFetch());
}

void DeclareDefaults()
{
    // The type of each default fixes the type to read it with: 20 is an int, so asking for
    // `inter_interval` as a float would throw. A second call changes nothing and logs an error for
    // each key, since existing defaults are kept.
    RemoteConfigManager::AddDefaultConfigCollection({
        {kGameConfigId, "local"},
        {kInterInterval, 20},
        {kInterIntervalFromRewarded, 20},
        {kAppOpenAdsInterval, 20},
        {kNumberOpenApp, 2},
        {kInterIntervalSwitchRoom, 30},
    });
}

std::string gameConfigId()
{
    return RemoteConfigManager::GetValue<std::string>(kGameConfigId);
}

int interInterval()
{
    return RemoteConfigManager::GetValue<int>(kInterInterval);
}

int interIntervalFromRewarded()
{
    return RemoteConfigManager::GetValue<int>(kInterIntervalFromRewarded);
}

int interIntervalSwitchRoom()
{
    return RemoteConfigManager::GetValue<int>(kInterIntervalSwitchRoom);
}

int appOpenAdsInterval()
{
    return RemoteConfigManager::GetValue<int>(kAppOpenAdsInterval);
}

int appOpenAds_Condition_NumberOpenApp()
{
    return RemoteConfigManager::GetValue<int>(kNumberOpenApp);
}

}
