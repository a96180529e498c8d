#pragma once

#include "ads/formats/format_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// Shows the ads that cover the game, one at a time across all three such formats.
template <AdsFormat F>
class FullScreenAdsManager final : public FormatManager<F> {
public:
    using Result = ShowResult<F>;
    using Token = WaitToken<Result>;

    FullScreenEventsOf<F> Events;

    /// The token finishes when the ad has closed; a refusal's is finished already.
    Token Show(const AdsRequest& request);
    Token Show(std::string_view where, std::string_view reason);
    Token Show();

    bool IsShowing() const { return showing; }
    /// In `AdsManager::CurrentRealTime`; `kAdsNever` at first. Refusals move none of them.
    float LastRealTimeStartShow() const { return lastStart; }
    float LastRealTimeEndShow() const { return lastEnd; }
    float LastRealTimeEndShowSuccess() const { return lastSuccessfulEnd; }

private:
    using Validation = ValidateFullScreenResult;

    Token Start(const AdsReadyData& ad, const AdsParameters& parameters);
    void OnShowEnded(Result result, const AdsReadyData& ad) override;

    bool showing = false;
    float lastStart = kAdsNever;
    float lastEnd = kAdsNever;
    float lastSuccessfulEnd = kAdsNever;
};

using InterstitialAdsManager = FullScreenAdsManager<AdsFormat::Interstitial>;
using RewardedAdsManager = FullScreenAdsManager<AdsFormat::Rewarded>;
using AppOpenAdsManager = FullScreenAdsManager<AdsFormat::AppOpen>;

}
