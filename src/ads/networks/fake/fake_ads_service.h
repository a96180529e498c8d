#pragma once

#include "ads/core/ads_service.h"
#include "ads/networks/fake/fake_parts.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class FakeAdsAppOpenUI;
class FakeAdsBannerUI;
class FakeAdsFullScreenUI;

/// There is no editor in this build, so `OnlyOnEditor` is off.
enum class FakeAdsActiveMode { Off, On, OnlyOnEditor };
/// `Silent` ends interstitials and rewarded ads well at once, with no screen.
enum class FakeAdsShowMode { Normal, Silent };

/// A network for developers, switched on from the cheat menu: buttons pick the outcome of its ads.
class FakeAdsService final : public AdsService {
public:
    /// The `serviceId` by which it is looked up.
    static constexpr const char* id = "fake";

    /// In real seconds.
    float delayShowAds = 0.5f;
    float delayShowBanner = 1;
    float delayShowNative = 1;

    FakeAdsActiveMode ActiveMode() const { return activeMode; }
    void SetActiveMode(FakeAdsActiveMode mode) { activeMode = mode; }
    FakeAdsShowMode ShowMode() const { return showMode; }
    void SetShowMode(FakeAdsShowMode mode) { showMode = mode; }
    bool IsReady() const;

    /// Each is made on first use; none, with an error in the log, when its prefab is missing.
    Ref<FakeAdsFullScreenUI> FullScreenUI();
    Ref<FakeAdsBannerUI> BannerUI();
    Ref<FakeAdsAppOpenUI> AppOpenUI();
    bool HasFakeAdsBannerUiInstance() const { return static_cast<bool>(fakeAdsBannerUI); }

    InterstitialAdsService& Interstitial() override { return interstitial; }
    RewardedAdsService& Rewarded() override { return rewarded; }
    BannerAdsService& Banner() override { return banner; }
    AppOpenAdsService& AppOpen() override { return appOpen; }
    NativeAdsService& Native() override { return native; }
    MRecAdsService& MRec() override { return mRec; }

private:
    WaitToken<bool> ExecuteInitialize() override { return WaitToken<bool>::CreateHasResulted(true); }

    FakeAdsActiveMode activeMode = FakeAdsActiveMode::OnlyOnEditor;
    FakeAdsShowMode showMode = FakeAdsShowMode::Normal;
    FakeBannerAdsService banner{*this};
    FakeInterstitialAdsService interstitial{*this};
    FakeRewardedAdsService rewarded{*this};
    FakeAppOpenAdsService appOpen{*this};
    FakeNativeAdsService native{*this};
    FakeMRecAdsService mRec{*this};
    Ref<FakeAdsFullScreenUI> fakeAdsFullScreenUI;
    Ref<FakeAdsBannerUI> fakeAdsBannerUI;
    Ref<FakeAdsAppOpenUI> fakeAdsAppOpenUI;
};

}
