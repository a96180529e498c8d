/*
 * Drives analytics, remote config and rating from component events, and logs what comes back from
 * the last two. The analytics and rating samples poll input each frame. The config sample declares
 * its defaults in OnCreate, before OnFirstFrame reads one of them and starts the wait for the
 * fetch.
 */
#include "services/samples/service_samples.h"

#include "engine/input/input.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/remote_config_manager.h"
#include "services/rating/rate_manager.h"

namespace bonko {
namespace {

constexpr const char* kLevelKey = "level_enable_inter";
constexpr float kFetchTimeOutSeconds = 3;

void LogRating(const RateToken& rating)
{
    // In the order of RateResult, whose value is the index. A value beyond the three names makes
    // at throw instead of reading past the array.
    constexpr std::array kResultNames{"HasInfo", "NoInfo", "Error"};
    const RateResultData& data = rating.Result();
    Log::Info("Rate Result: {}", kResultNames.at(static_cast<size_t>(data.Result)));
    Log::Info("Is Rated: {}", data.isRated);
    Log::Info("Star Rated: {}", data.starRated);
}

}

void TestAnalyticsSystem::OnUpdate()
{
    // The two buttons are tested apart, so pressing both in one frame logs two events.
    if (Input::pointerDown())
        AnalyticsManager::LogEvent("Mouse Click", "button", 0);
    if (Input::KeyDown(Input::kRightMouseButton))
        AnalyticsManager::LogEvent("Mouse Click", "button", 1);
}

void TestRemoteConfigSystem::OnCreate()
{
    RemoteConfigManager::AddDefaultConfig("config_type", "local");
    RemoteConfigManager::AddDefaultConfigCollection({{"enable_ask_rate", false}, {kLevelKey, 3}});
}

void TestRemoteConfigSystem::OnFirstFrame()
{
    // Logged before the wait, to compare with the value read after it.
    Log::Info("Level enable inter: {}", RemoteConfigManager::GetValue<int>(kLevelKey));
    StartRoutine(ReadAfterFetch());
}

Routine TestRemoteConfigSystem::ReadAfterFetch()
{
    Log::Info("Start wait fetch config");
    const auto fetch = RemoteConfigManager::GetWaitTokenFetchConfig(kFetchTimeOutSeconds);
    co_await fetch;
    Log::Info("End wait fetch config - Level enable inter: {}", RemoteConfigManager::GetValue<int>(kLevelKey));
}

void TestRateSystem::OnUpdate()
{
    // False skips the game's own popup. A press while a flow is still running gets an Error result
    // with 0 stars.
    if (Input::KeyDown("1"))
        RateManager::ShowRate(false).OnFinish(LogRating);
}

}
