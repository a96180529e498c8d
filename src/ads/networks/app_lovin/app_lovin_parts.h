/*
 * Declares the services that make AppLovin cells: one template for ads that cover the game, one
 * for those that stay on screen as views. The aliases at the end name the formats in use, and each
 * needs a matching instantiation in the .cpp.
 */
#pragma once

#include "ads/networks/quick_start.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The full-screen formats of `AppLovinAdsService`.
template <AdsFormat F>
class AppLovinFullScreenAdsService final : public FullScreenQuickStart<F> {
public:
    // Any AdsService will do, as the cells get the SDK from `Sdk<AppLovinSdk>()` and not from
    // their network.
    explicit AppLovinFullScreenAdsService(AdsService& network) : FullScreenQuickStart<F>(network) {}

private:
    std::shared_ptr<FullScreenCellOf<F>> CreateAdsCell(const AdsPlacement& placement) override;
};

/// Its banners and MRecs, which choose their own size.
template <AdsFormat F>
class AppLovinViewAdsService final : public ViewQuickStart<F> {
public:
    using ViewQuickStart<F>::ViewQuickStart;

private:
    // The size is part of the shared signature; the cell stores it but does not send it to the
    // SDK.
    std::shared_ptr<ViewAdsCell<F>> CreateAdsCell(const AdsPlacement& placement, ViewPosition<F> position,
                                                  ViewSize<F> size) override;
};

using AppLovinInterstitialAdsService = AppLovinFullScreenAdsService<AdsFormat::Interstitial>;
using AppLovinRewardedAdsService = AppLovinFullScreenAdsService<AdsFormat::Rewarded>;
using AppLovinAppOpenAdsService = AppLovinFullScreenAdsService<AdsFormat::AppOpen>;
using AppLovinBannerAdsService = AppLovinViewAdsService<AdsFormat::Banner>;
using AppLovinMRecAdsService = AppLovinViewAdsService<AdsFormat::MRec>;

}
