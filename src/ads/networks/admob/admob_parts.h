/*
 * Declares the services that make AdMob cells for placements: one template for the full-screen
 * formats and one class for banners. Their share of the work is CreateAdsCell, which the
 * quick-start bases leave to each network.
 */
#pragma once

#include "ads/networks/quick_start.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class AdmobAdsService;

/// The full-screen formats of `AdmobAdsService`.
template <AdsFormat F>
class AdmobFullScreenAdsService final : public FullScreenQuickStart<F> {
public:
    // Wants the AdMob network itself, not just any AdsService, because a cell casts its network to
    // that class to report revenue.
    explicit AdmobFullScreenAdsService(AdmobAdsService& network);

private:
    std::shared_ptr<FullScreenCellOf<F>> CreateAdsCell(const AdsPlacement& placement) override;
};

using AdmobInterstitialAdsService = AdmobFullScreenAdsService<AdsFormat::Interstitial>;
using AdmobRewardedAdsService = AdmobFullScreenAdsService<AdsFormat::Rewarded>;
using AdmobAppOpenAdsService = AdmobFullScreenAdsService<AdsFormat::AppOpen>;

class AdmobBannerAdsService final : public BannerAdsServiceQuickStart {
public:
    explicit AdmobBannerAdsService(AdmobAdsService& network);

private:
    std::shared_ptr<BannerAdsCell> CreateAdsCell(const AdsPlacement& placement, BannerPosition position,
                                                 BannerSize size) override;
};

}
