#pragma once

#include "sdk/analytics_sdk.h"

namespace bonko {

/// The attribution service's numbers for those who pick the ads.
enum class MediationNetwork { Admob = 1, AppLovin = 3 };

/// What one ad impression earned.
struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork;
    double revenue;
    std::string currency;
    SdkParameters additionalParameters;
};

/// Tells the publisher which campaigns bring players, and what those players earn.
class AttributionSdk {
public:
    static std::unique_ptr<AttributionSdk> MakeDefault();
    virtual ~AttributionSdk() = default;

    virtual void SetHost(std::string_view hostPrefix, std::string_view host) = 0;
    virtual void SendEvent(std::string_view name) = 0;
    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

}
