#pragma once

#include "services/config/remote_config_service.h"

namespace bonko::inline Vorlan::inline RemoteConfigSystem::inline RemoteConfigServices {

/// The cloud's remote configuration. It is ready only if the bootstrap succeeds.
class FirebaseRemoteConfigService : public RemoteConfigService {
public:
    /// How old the values of an earlier fetch may be and still be used.
    std::int64_t expiredMinutes = 0;

    WaitToken<bool> Initialize() override;
    WaitToken<bool> FetchConfig() override;
    std::optional<ServiceValue> TryGetValue(const std::string& configKey, ServiceValueType type) override;

private:
    Routine Fetch(WaitToken<bool> outcome);
};

}
