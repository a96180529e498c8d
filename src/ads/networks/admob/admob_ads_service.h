#pragma once

#include "ads/core/ads_service.h"
#include "ads/networks/admob/admob_parts.h"
#include "sdk/ads/admob_sdk.h"
#include "services/analytics/ads_paid_data.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The second network: the three full-screen formats and banners.
class AdmobAdsService final : public AdsService {
public:
    /// The provider's public sample ad units.
    static constexpr const char* interstitialAdUnitTest = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* rewardedAdUnitTest = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* bannerAdUnitTest = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* nativeAdUnitTest = "ca-app-pub-3940256099942544/2247696110";
    static constexpr const char* appOpenAdUnitTest = "ca-app-pub-3940256099942544/3419835294";

    /// As it starts, it swaps each format's placements for one with the sample ad unit.
    bool enableTestMode = false;
    ChildDirectedTag tagForChildDirectedTreatment = ChildDirectedTag::Unspecified;
    AdmobBannerAdsService banner{*this};
    AdmobInterstitialAdsService interstitial{*this};
    AdmobRewardedAdsService rewarded{*this};
    AdmobAppOpenAdsService appOpen{*this};
    /// Once for each impression that has earned something.
    const Subject<OnAdmobAdsPaidData> OnPaid;

    InterstitialAdsService& Interstitial() override { return interstitial; }
    RewardedAdsService& Rewarded() override { return rewarded; }
    BannerAdsService& Banner() override { return banner; }
    AppOpenAdsService& AppOpen() override { return appOpen; }

private:
    WaitToken<bool> ExecuteInitialize() override;
    void UseSampleAdUnits();
};

/// The record of one impression, in the words that analytics expects.
OnAdmobAdsPaidData MakeAdmobPaidData(AdsFormat adFormat, std::string adUnit, const AdmobAdValue& adValue,
                                     const AdmobResponseInfo& responseInfo);

}
