/*
 * Writes both analytics services to `AnalyticsJournal` and sends nothing out. Events go in with
 * `AddEvent`, so `HasEvent` finds them whichever service logged them; enabling collection and
 * setting a property are plain calls.
 */
#include "sdk/analytics_sdk.h"

#include "sdk/analytics_journal.h"

namespace bonko {
namespace {

class AnalyticsStandIn final : public AnalyticsSdk {
    static constexpr std::string_view kService = "analytics";

    void EnableCollection() override { AnalyticsJournal::AddCall(kService, "enable_collection", {}); }

    void LogEvent(std::string_view name, const SdkParameters& parameters) override
    {
        AnalyticsJournal::AddEvent(kService, name, parameters);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        // The property's name becomes the name of the line's one value: "level" set to "3" gives
        // "values":{"level":"3"}.
        AnalyticsJournal::AddCall(kService, "user_property", {{std::string(name), std::string(value)}});
    }
};

class EngineAnalyticsStandIn final : public EngineAnalyticsSdk {
    void CustomEvent(std::string_view name, const SdkParameters& data) override
    {
        AnalyticsJournal::AddEvent("engine", name, data);
    }
};

}

std::unique_ptr<AnalyticsSdk> AnalyticsSdk::MakeDefault()
{
    return std::make_unique<AnalyticsStandIn>();
}

std::unique_ptr<EngineAnalyticsSdk> EngineAnalyticsSdk::MakeDefault()
{
    return std::make_unique<EngineAnalyticsStandIn>();
}

}
