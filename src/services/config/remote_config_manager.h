#pragma once

#include "services/config/remote_config_service.h"
#include "services/one_time_init.h"

namespace bonko::inline Vorlan::inline RemoteConfigSystem {

enum class FetchConfigStatus { NotFetch, Fetching, FetchSuccess, FetchFailed };

/// Typed values by key: the declared default until the run's one fetch has succeeded, and from then on whatever the
/// first read finds. Defaults may be declared before any manager exists. The first one outlives scene loads.
class RemoteConfigManager : public Component {
public:
    using FetchToken = WaitToken<RemoteConfigSystem::FetchConfigStatus>;

    Ref<RemoteConfigService> remoteConfigService;
    /// Fetches as soon as the back end is ready.
    bool autoFetchConfig = true;

    static Ref<RemoteConfigManager> Instance();
    static Vorlan::InitStatus InitStatus();
    static WaitToken<Vorlan::InitStatus> wtInit();
    static RemoteConfigSystem::FetchConfigStatus FetchConfigStatus();

    /// False, with an error, for a null value or a key that has a default already.
    static bool AddDefaultConfig(const std::string& configKey, ServiceValue defaultConfigValue);
    static void AddDefaultConfigCollection(const ServiceValueDictionary& defaults);
    /// Forgets every default and every value read so far first.
    static void SetDefaultConfigCollection(const ServiceValueDictionary& defaults);
    static bool RemoveDefaultConfig(const std::string& configKey);

    /// Starts the fetch, unless it has been started.
    static FetchToken FetchConfig();
    static FetchToken GetWaitTokenFetchConfig();
    /// Finishes with the status reached by then.
    static FetchToken GetWaitTokenFetchConfig(float secondsTimeout);

    /// Throws for a key without a default, and for a `T` that is not the default's type.
    template <class T>
    static T GetValue(const std::string& configKey)
    {
        return std::get<T>(ValueOf(configKey, TypeOf(T{})));
    }

    /// Its first frame calls this.
    void Init();

private:
    static const ServiceValue& ValueOf(const std::string& configKey, ServiceValueType type);

    void OnCreate() override;
    void OnFirstFrame() override;
    Routine InitService();
};

}
