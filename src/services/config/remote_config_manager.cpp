/*
 * Answers typed reads from three layers: the declared default, the service's fetched value, and a
 * cache of what was answered after the fetch. The state is global, not held by the component, so
 * defaults and reads work without a manager; only starting the service and fetching need one. The
 * first frame initialises the service, and success leads on to the fetch if `autoFetchConfig` is
 * set. The fetch status decides which layer a read may use.
 */
#include "services/config/remote_config_manager.h"

#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline RemoteConfigSystem {
namespace {

using Singleton = PersistentSingleton<RemoteConfigManager>;
using FetchToken = RemoteConfigManager::FetchToken;

struct RemoteConfig {
    OneTimeInit init{"RemoteConfigManager"};
    FetchConfigStatus fetchStatus = FetchConfigStatus::NotFetch;
    // One token serves the whole run; every caller that waits for the fetch shares it.
    FetchToken wtFetchConfig = FetchToken::Create();
    std::map<std::string, ServiceValue> defaultConfig;
    /// What has been answered since the fetch succeeded.
    std::map<std::string, ServiceValue> finalConfig;
};

RemoteConfig& Config()
{
    return Global<RemoteConfig>();
}

// A missing, canceled or faulted token counts as no. `Result` is read only once there is one.
bool SaidYes(const WaitToken<bool>& token)
{
    return token && token.HasResulted() && token.Result();
}

void EndFetch(FetchConfigStatus status)
{
    // The status is stored before the token finishes, so a listener that reads a value at once
    // already gets the fetched one.
    Config().fetchStatus = status;
    Config().wtFetchConfig.SetResult(status);
}

void OnFetched(const WaitToken<bool>& fetched)
{
    if (SaidYes(fetched)) {
        Log::Info("RemoteConfigManager fetch success");
        EndFetch(FetchConfigStatus::FetchSuccess);
    } else {
        Log::Error("RemoteConfigManager fetch failed");
        EndFetch(FetchConfigStatus::FetchFailed);
    }
}

}

Ref<RemoteConfigManager> RemoteConfigManager::Instance()
{
    return Singleton::instance();
}

InitStatus RemoteConfigManager::InitStatus()
{
    return Config().init.status();
}

WaitToken<InitStatus> RemoteConfigManager::wtInit()
{
    return Config().init.token();
}

FetchConfigStatus RemoteConfigManager::FetchConfigStatus()
{
    return Config().fetchStatus;
}

bool RemoteConfigManager::AddDefaultConfig(const std::string& configKey, ServiceValue defaultConfigValue)
{
    if (TypeOf(defaultConfigValue) == ServiceValueType::Null) {
        Log::Error("Default config value cannot null: {}", configKey);
        return false;
    }
    // `try_emplace` leaves an existing entry alone, so the first declaration of a key wins.
    const bool added = Config().defaultConfig.try_emplace(configKey, std::move(defaultConfigValue)).second;
    if (!added)
        Log::Error("ConfigKey already exists in list default config: {}", configKey);
    return added;
}

void RemoteConfigManager::AddDefaultConfigCollection(const ServiceValueDictionary& defaults)
{
    for (const auto& [key, value] : defaults)
        AddDefaultConfig(key, value);
}

void RemoteConfigManager::SetDefaultConfigCollection(const ServiceValueDictionary& defaults)
{
    Config().defaultConfig.clear();
    // Cached answers must go with the defaults; one left behind could have another type than the
    // new default and make `GetValue` throw.
    Config().finalConfig.clear();
    AddDefaultConfigCollection(defaults);
}

bool RemoteConfigManager::RemoveDefaultConfig(const std::string& configKey)
{
    Config().finalConfig.erase(configKey);
    return Config().defaultConfig.erase(configKey) > 0;
}

FetchToken RemoteConfigManager::FetchConfig()
{
    const Ref<RemoteConfigManager> manager = Instance();
    if (!manager || !manager->remoteConfigService) {
        Log::Error("FetchConfigManager {}", manager ? "remoteConfigService is null" : "Instance not exist");
        // The shared token and the status stay untouched, so a later call, once there is a manager
        // with a service, can still fetch.
        return FetchToken::CreateHasResulted(FetchConfigStatus::FetchFailed);
    }
    // Holds for the first call only. Later ones get the shared token, and a failed fetch is not
    // tried again.
    if (Config().fetchStatus == FetchConfigStatus::NotFetch) {
        // Set before the service is called: if its token has already finished, `OnFetched` may run
        // at once, and its final status must not be overwritten.
        Config().fetchStatus = FetchConfigStatus::Fetching;
        Log::Info("RemoteConfigManager fetching...");
        if (!Guarded([&] { manager->remoteConfigService->FetchConfig().OnFinish(OnFetched); }))
            EndFetch(FetchConfigStatus::FetchFailed);
    }
    return Config().wtFetchConfig;
}

FetchToken RemoteConfigManager::GetWaitTokenFetchConfig()
{
    return Config().wtFetchConfig;
}

FetchToken RemoteConfigManager::GetWaitTokenFetchConfig(float secondsTimeout)
{
    // The status is passed as a function, so it can be read when the time runs out instead of now.
    return StatusWithin(Config().wtFetchConfig, secondsTimeout, FetchConfigStatus);
}

// Take a default of 20 and a delivered 45: reads give 20 until the fetch succeeds, then 45 from
// the service, and after that 45 from the cache. The reference points into a map and lasts until
// that entry is removed; `GetValue` copies from it straight away.
const ServiceValue& RemoteConfigManager::ValueOf(const std::string& configKey, ServiceValueType type)
{
    RemoteConfig& config = Config();
    const auto declared = config.defaultConfig.find(configKey);
    if (declared == config.defaultConfig.end())
        throw std::logic_error("The default value has not been declared for this key: " + configKey);
    const ServiceValue& fallback = declared->second;
    // Checked before any layer is used, so a wrong type fails on the first read and not only after
    // a fetch.
    if (TypeOf(fallback) != type) {
        throw std::logic_error(fmt::format("Incorrect value type of key: {}  -  The type declared in default is: {}",
                                           configKey, ToString(TypeOf(fallback))));
    }
    // Not cached, or the default would hide the value that the fetch brings later.
    if (config.fetchStatus != FetchConfigStatus::FetchSuccess)
        return fallback;
    if (const auto cached = config.finalConfig.find(configKey); cached != config.finalConfig.end())
        return cached->second;
    // A manager that has gone since its fetch leaves the default, as a key the fetch did not bring would.
    const Ref<RemoteConfigManager> manager = Instance();
    std::optional<ServiceValue> fetched;
    if (manager && manager->remoteConfigService)
        fetched = manager->remoteConfigService->TryGetValue(configKey, type);
    // The default is cached too when nothing was fetched, so the service is asked at most once for
    // a key until its entry is cleared.
    return config.finalConfig[configKey] = fetched.value_or(fallback);
}

void RemoteConfigManager::OnCreate()
{
    Singleton::Claim(*this);
}

void RemoteConfigManager::OnFirstFrame()
{
    // Only the instance that holds the singleton starts the service.
    if (Instance().get() == this)
        Init();
}

void RemoteConfigManager::Init()
{
    if (Config().init.Begin())
        StartRoutine(InitService());
}

Routine RemoteConfigManager::InitService()
{
    if (!remoteConfigService) {
        Log::Error("RemoteConfigManager init failed: remoteConfigService is null");
        Config().init.Finish(InitStatus::InitFailed);
        co_return;
    }
    const WaitToken<bool> starting = remoteConfigService->Initialize();
    co_await starting;
    const bool ready = SaidYes(starting);
    Log::Info("RemoteConfigManager init {}", ready ? "success" : "failed");
    // Finishes before the fetch starts. If a listener has already begun one, the call below just
    // joins it.
    Config().init.Finish(ready ? InitStatus::InitSuccess : InitStatus::InitFailed);
    if (ready && autoFetchConfig)
        FetchConfig();
}

}
