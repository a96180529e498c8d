#pragma once

#include "ads/core/ads_service.h"
#include "ads/networks/app_lovin/app_lovin_parts.h"
#include "sdk/ads/app_lovin_sdk.h"
#include "services/analytics/ads_paid_data.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The main network: every format but native. Starting it also settles the player's consent.
class AppLovinAdsService final : public AdsService {
public:
    using InitializedCallback = std::function<void(const AppLovinConfiguration&)>;

    std::string sdkKey;
    AppLovinBannerAdsService banner{*this};
    AppLovinInterstitialAdsService interstitial{*this};
    AppLovinRewardedAdsService rewarded{*this};
    AppLovinAppOpenAdsService appOpen{*this};
    AppLovinMRecAdsService mRec{*this};
    /// Once for each impression that has earned something.
    const Subject<OnAppLovinAdsPaidData> OnPaid;

    /// Starts the provider, unless the boot or the manager has done so already; the callback is then not used.
    /// The token finishes once the provider has started and any consent popup has been answered.
    WaitToken<AppLovinConfiguration> InitializeFromExternal(InitializedCallback callBackWhenInitialized = {});

    InterstitialAdsService& Interstitial() override { return interstitial; }
    RewardedAdsService& Rewarded() override { return rewarded; }
    BannerAdsService& Banner() override { return banner; }
    AppOpenAdsService& AppOpen() override { return appOpen; }
    MRecAdsService& MRec() override { return mRec; }

private:
    WaitToken<bool> ExecuteInitialize() override;
    std::vector<std::string> AdUnitIdsToPrepare();

    WaitToken<AppLovinConfiguration> initializeExternalWt;
    WaitToken<bool> initializeWt;
};

}
