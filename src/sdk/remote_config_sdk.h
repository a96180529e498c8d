#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/task.h"

namespace bonko {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

std::string_view ToString(FetchFailureReason reason);

/// A remote value, which travels as text. Each conversion throws `std::invalid_argument` for text of another kind.
struct RemoteValue {
    std::string text;

    bool ToBool() const;
    std::int64_t ToLong() const;
    double ToDouble() const;
};

/// Values that the publisher can change without a new release. The stand-in serves the `remoteConfig` settings.
class RemoteConfigSdk {
public:
    static std::unique_ptr<RemoteConfigSdk> MakeDefault();
    virtual ~RemoteConfigSdk() = default;

    /// Both tasks may end on any thread. What was fetched can be read only once it has been activated.
    virtual Task<> FetchAsync(std::chrono::minutes cacheExpiration) = 0;
    virtual Task<> ActivateAsync() = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    virtual FetchFailureReason lastFetchFailureReason() const = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

}
