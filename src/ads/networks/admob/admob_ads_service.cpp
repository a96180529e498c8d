/*
 * Starts the AdMob SDK and turns its revenue callbacks' values into analytics records. In test
 * mode the placements are swapped before the SDK starts, so the sample units are in place by the
 * time initialization is reported.
 */
#include "ads/networks/admob/admob_ads_service.h"

#include "sdk/sdk.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

constexpr double kMicrosPerUnit = 1e6;
/// In the order of `AdsFormat`.
constexpr std::array kFormatTexts{"BANNER", "INTER", "REWARDED", "NATIVE", "APPOPEN", "MREC"};

}

WaitToken<bool> AdmobAdsService::ExecuteInitialize()
{
    const auto token = WaitToken<bool>::Create();
    const bool asked = Guarded([&] {
        if (enableTestMode)
            UseSampleAdUnits();
        AdmobSdk& sdk = Sdk<AdmobSdk>();
        sdk.SetPauseAppOnBackground(true);
        sdk.SetRequestConfiguration({tagForChildDirectedTreatment});
        sdk.Initialize([token] { token.SetResult(true); });
    });
    // When the guarded block fails, the token is answered here, so that whoever waits for
    // initialization isn't left waiting.
    if (!asked)
        token.SetResult(false);
    return token;
}

void AdmobAdsService::UseSampleAdUnits()
{
    const auto use = [](SubAdsService& part, const char* adUnit) {
        // Cleared first, so the sample unit is the part's only placement.
        part.ClearListPlacement();
        part.AddPlacement(std::string(AdsPlacement::defaultName), adUnit);
    };
    use(Interstitial(), interstitialAdUnitTest);
    use(Rewarded(), rewardedAdUnitTest);
    use(Banner(), bannerAdUnitTest);
    use(Native(), nativeAdUnitTest);
    use(AppOpen(), appOpenAdUnitTest);
}

OnAdmobAdsPaidData MakeAdmobPaidData(AdsFormat adFormat, std::string adUnit, const AdmobAdValue& adValue,
                                     const AdmobResponseInfo& responseInfo)
{
    const std::string& className = responseInfo.mediationAdapterClassName;
    OnAdmobAdsPaidData data;
    // "a.b.SampleAdapter" becomes "Sample". Without a dot, `rfind` gives `npos`, which plus 1
    // wraps to 0 and keeps the whole name.
    data.adSourceName = ReplaceAll(className.substr(className.rfind('.') + 1), "Adapter", "");
    data.adUnit = std::move(adUnit);
    data.adFormat = kFormatTexts.at(static_cast<size_t>(adFormat));
    // The value comes in millionths of the currency: 2500 micros are 0.0025.
    data.revenue = static_cast<double>(adValue.micros) / kMicrosPerUnit;
    data.currency = adValue.currencyCode;
    return data;
}

}
