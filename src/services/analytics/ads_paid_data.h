#pragma once

#include <string>

#include "sdk/ad_info.h"

namespace bonko {

/// What one ad impression earned, whichever network showed it.
struct AdsPaidData {
    std::string adSourceName;
    std::string adUnit;
    std::string adFormat;
    double revenue = 0;
    std::string currency;
};

struct OnAdmobAdsPaidData : AdsPaidData {};

/// This network always pays in dollars, and tells more of the ad.
struct OnAppLovinAdsPaidData : AdsPaidData {
    AdInfo adInfo;

    OnAppLovinAdsPaidData() = default;
    explicit OnAppLovinAdsPaidData(const AdInfo& info) { Import(info); }

    void Import(const AdInfo& info)
    {
        adInfo = info;
        revenue = info.revenue;
        currency = "USD";
        adFormat = info.adFormat;
        adUnit = info.adUnitIdentifier;
        adSourceName = info.networkName;
    }
};

}
