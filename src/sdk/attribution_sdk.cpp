/*
 * Writes attribution requests to `AnalyticsJournal` under one service name. Only `SendEvent`
 * counts as an event there; the host and ad revenue are logged as calls, which `HasEvent` does not
 * see.
 */
#include "sdk/attribution_sdk.h"

#include "sdk/analytics_journal.h"

namespace bonko {
namespace {

class AttributionStandIn final : public AttributionSdk {
    static constexpr std::string_view kService = "attribution";

    void SetHost(std::string_view hostPrefix, std::string_view host) override
    {
        AnalyticsJournal::AddCall(kService, "set_host",
                                  {{"prefix", std::string(hostPrefix)}, {"host", std::string(host)}});
    }

    void SendEvent(std::string_view name) override { AnalyticsJournal::AddEvent(kService, name, {}); }

    void LogAdRevenue(const AdRevenue& report) override
    {
        SdkParameters values{{"network", report.monetizationNetwork},
                             {"mediation", static_cast<std::int64_t>(report.mediationNetwork)},
                             {"revenue", report.revenue},
                             {"currency", report.currency}};
        // Extra parameters follow the four fixed ones unchecked, so one named "revenue" would put
        // that name in the line twice.
        values.insert(values.end(), report.additionalParameters.begin(), report.additionalParameters.end());
        AnalyticsJournal::AddCall(kService, "ad_revenue", values);
    }
};

}

std::unique_ptr<AttributionSdk> AttributionSdk::MakeDefault()
{
    return std::make_unique<AttributionStandIn>();
}

}
