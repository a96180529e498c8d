// The events that go straight to an outside service.
#include "sdk/attribution_sdk.h"
#include "sdk/sdk.h"
#include "services/analytics/ads_paid_data.h"
#include "services/analytics/analytics_log_event_library.h"
#include "services/analytics/analytics_set_user_property.h"

namespace bonko::AnalyticsLogEventLibrary {
namespace {

// The refresh is the one that analytics events use; only the event itself goes to the attribution
// service.
void SendToAttribution(std::string_view eventName)
{
    AnalyticsSetUserProperty::SetAll();
    Sdk<AttributionSdk>().SendEvent(eventName);
}

// The same parameters go out under two event names, so a sum of `value` over both counts an
// impression of 0.02 as 0.04. The call skips the manager, so neither its readiness nor its checks
// hold an impression back.
void LogImpression(const char* platform, const AdsPaidData& data)
{
    const SdkParameters parameters{{"ad_platform", platform},     {"ad_source", data.adSourceName},
                                   {"ad_unit_name", data.adUnit}, {"ad_format", data.adFormat},
                                   {"value", data.revenue},       {"currency", data.currency}};
    for (const char* eventName : {"ad_impression", "ad_impression_zqr"})
        Sdk<AnalyticsSdk>().LogEvent(eventName, parameters);
}

// Filled by position, so the order here must follow the fields of `AdRevenue`. Format and unit
// travel as additional parameters.
AdRevenue RevenueOf(MediationNetwork mediation, const AdsPaidData& data)
{
    return {data.adSourceName,
            mediation,
            data.revenue,
            data.currency,
            {{"ad_type", data.adFormat}, {"ad_unit", data.adUnit}}};
}

}

void AppsFlyer_Ads_Inter_Click()
{
    SendToAttribution("af_inters_logicgame");
}

void AppsFlyer_Ads_Inter_Loaded()
{
    SendToAttribution("af_inters_successfullyloaded");
}

void AppsFlyer_Ads_Inter_Show()
{
    SendToAttribution("af_inters_displayed");
}

void AppsFlyer_Ads_Rewarded_Click()
{
    SendToAttribution("af_rewarded_logicgame");
}

void AppsFlyer_Ads_Rewarded_Loaded()
{
    SendToAttribution("af_rewarded_successfullyloaded");
}

void AppsFlyer_Ads_Rewarded_Show()
{
    SendToAttribution("af_rewarded_displayed");
}

void Firebase_AppLovin_AdImpression(const OnAppLovinAdsPaidData& data)
{
    // Passed as its base, so the extra `adInfo` does not reach the event.
    LogImpression("AppLovin", data);
}

void Firebase_Admob_AdImpression(const OnAdmobAdsPaidData& data)
{
    LogImpression("Admob", data);
}

void AppsFlyer_AppLovin_AdImpression(const OnAppLovinAdsPaidData& data)
{
    AdRevenue report = RevenueOf(MediationNetwork::AppLovin, data);
    // Only this network's data carries an `AdInfo`, so the placement is added here and not in
    // `RevenueOf`.
    report.additionalParameters.push_back({"placement", data.adInfo.placement});
    Sdk<AttributionSdk>().LogAdRevenue(report);
}

void AppsFlyer_Admob_AdImpression(const OnAdmobAdsPaidData& data)
{
    Sdk<AttributionSdk>().LogAdRevenue(RevenueOf(MediationNetwork::Admob, data));
}

}
