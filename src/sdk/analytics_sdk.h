#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bonko {

/// One value of an event, in one of the three types that the outside services take.
struct SdkParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};
using SdkParameters = std::vector<SdkParameter>;

/// The cloud's analytics: events with typed parameters, and properties that it attaches to every later event.
class AnalyticsSdk {
public:
    static std::unique_ptr<AnalyticsSdk> MakeDefault();
    virtual ~AnalyticsSdk() = default;

    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name, const SdkParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The engine's own analytics, which knows only events. The names of an event's values are all different.
class EngineAnalyticsSdk {
public:
    static std::unique_ptr<EngineAnalyticsSdk> MakeDefault();
    virtual ~EngineAnalyticsSdk() = default;

    virtual void CustomEvent(std::string_view name, const SdkParameters& data) = 0;
};

}
