#pragma once

#include <optional>

#include "engine/core/component.h"
#include "reactive/wait_token.h"
#include "services/service_value.h"

namespace bonko::inline Vorlan::inline RemoteConfigSystem {

/// Where the `RemoteConfigManager` gets its values from.
class RemoteConfigService : public Component {
public:
    /// True when the back end is ready.
    virtual WaitToken<bool> Initialize() = 0;
    /// True when values were fetched and are in force.
    virtual WaitToken<bool> FetchConfig() = 0;
    /// The fetched value as that type; none when there is none or it is no such thing.
    virtual std::optional<ServiceValue> TryGetValue(const std::string& configKey, ServiceValueType type) = 0;
};

}
