/*
 * Connects the remote configuration SDK to the interface that the manager uses. Readiness follows
 * the bootstrap's outcome. A fetch runs as a routine: download, wait for any fetch still pending,
 * check the status, then activate. Failures are logged and come out as false, or as no value for a
 * read.
 */
#include "services/config/firebase_remote_config_service.h"

#include "reactive/waits.h"
#include "sdk/remote_config_sdk.h"
#include "sdk/sdk.h"
#include "services/app/firebase_manager.h"

namespace bonko::inline Vorlan::inline RemoteConfigSystem::inline RemoteConfigServices {
namespace {

constexpr float kPendingPollSeconds = 0.3f;

/// Whether a task that has ended went well; if not, the log says why.
bool WentWell(const Task<>& task, std::string_view canceledLine)
{
    if (task.isFaulted())
        Log::Exception(task.exception());
    else if (task.isCanceled())
        Log::Write(LogLevel::Error, canceledLine);
    return !task.isFaulted() && !task.isCanceled();
}

// The status is the SDK's own and may still be pending after our task has ended, so it is polled
// until it settles. There is no time limit here.
Routine WaitWhilePending(const RemoteConfigSdk& sdk)
{
    if (sdk.lastFetchStatus() != LastFetchStatus::Pending)
        co_return;
    Log::Info("FirebaseRemoteConfigService fetch pending by unknown another -> wait end pending");
    while (sdk.lastFetchStatus() == LastFetchStatus::Pending)
        co_await WaitRealSeconds{kPendingPollSeconds};
    Log::Info("FirebaseRemoteConfigService end pending -> check fetch result");
}

// `activated` refers to a local of `Fetch`, which awaits this routine and so outlives it. Every
// early return leaves it false.
Routine FetchAndActivate(std::chrono::minutes cacheExpiration, bool& activated)
{
    RemoteConfigSdk& sdk = Sdk<RemoteConfigSdk>();
    WaitForTaskEnd fetch(sdk.FetchAsync(cacheExpiration));
    co_await fetch;
    // The wait tells only that the task has ended, so how it ended is checked here.
    if (!WentWell(fetch.task(), "FirebaseRemoteConfigService fetchTask is canceled"))
        co_return;

    co_await WaitWhilePending(sdk);
    if (sdk.lastFetchStatus() == LastFetchStatus::Failure) {
        Log::Error("FirebaseRemoteConfig fetch failed: {}", bonko::ToString(sdk.lastFetchFailureReason()));
        co_return;
    }
    Log::Info("<color=green>FirebaseRemoteConfigService fetch success!</color>");

    // Fetched values are not in force until they are activated, so a fetch alone does not count as
    // success.
    WaitForTaskEnd activation(sdk.ActivateAsync());
    co_await activation;
    activated = WentWell(activation.task(), "ActivateTask Canceled");
    if (activated)
        Log::Info("<color=green>FirebaseRemoteConfigService active success!</color>");
}

std::optional<ServiceValue> Convert(const RemoteValue& value, ServiceValueType type)
{
    switch (type) {
    case ServiceValueType::Bool: return value.ToBool();
    // The SDK has only long and double readings, so the narrower types are cast down from them.
    case ServiceValueType::Int: return static_cast<int>(value.ToLong());
    case ServiceValueType::Long: return value.ToLong();
    case ServiceValueType::Float: return static_cast<float>(value.ToDouble());
    case ServiceValueType::Double: return value.ToDouble();
    case ServiceValueType::String: return value.text;
    case ServiceValueType::Null: break;
    }
    Log::Error("FirebaseRemoteConfigService not code for value type: {}", ToString(type));
    return std::nullopt;
}

}

WaitToken<bool> FirebaseRemoteConfigService::Initialize()
{
    const auto ready = WaitToken<bool>::Create();
    // `Instance` creates the manager if need be, which also starts the bootstrap. A failed one
    // gives false rather than no answer.
    FirebaseManager::Instance().wtInit.OnFinish([ready](const WaitToken<InitStatus>& bootstrap) {
        ready.SetResult(bootstrap.HasResulted() && bootstrap.Result() == InitStatus::InitSuccess);
    });
    return ready;
}

WaitToken<bool> FirebaseRemoteConfigService::FetchConfig()
{
    const auto outcome = WaitToken<bool>::Create();
    StartRoutine(Fetch(outcome));
    return outcome;
}

// The token is taken by value because the routine may run on after `FetchConfig` has returned.
Routine FirebaseRemoteConfigService::Fetch(WaitToken<bool> outcome)
{
    bool activated = false;
    try {
        co_await FetchAndActivate(std::chrono::minutes(expiredMinutes), activated);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // Stands after the `try`, so the token finishes even when the fetch throws.
    outcome.SetResult(activated);
}

std::optional<ServiceValue> FirebaseRemoteConfigService::TryGetValue(const std::string& configKey,
                                                                     ServiceValueType type)
{
    std::optional<ServiceValue> value;
    Guarded([&] {
        const RemoteConfigSdk& sdk = Sdk<RemoteConfigSdk>();
        // A key that was not delivered gives none, which lets the manager fall back to its
        // default. A conversion that throws ends the same way.
        if (std::ranges::count(sdk.Keys(), configKey) > 0)
            value = Convert(sdk.GetValue(configKey), type);
    });
    return value;
}

}
