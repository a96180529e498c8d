/*
 * Runs one full-screen show at a time and keeps the times at which shows start and end. `Show`
 * refuses while another such ad is up, and otherwise lets `ChooseAndShow` pass the chosen ad to
 * `Start`. `OnShowEnded` undoes what `Start` set and asks for the next ad.
 */
#include "ads/formats/full_screen_ads_manager.h"

#include "ads/core/ads_manager.h"
#include "ads/core/ads_service.h"

namespace bonko::inline Vorlan::inline AdsSystem {

template <AdsFormat F>
auto FullScreenAdsManager<F>::Show(const AdsRequest& request) -> Token
{
    if (AdsManager::IsShowingAnyFullScreenAds())
        return this->Refuse(Validation::Pending, Result::Pending, "Another ads is showing", request.parameters);
    // Capturing by reference works because `ChooseAndShow` calls this before it returns and
    // doesn't keep it.
    return this->ChooseAndShow(request.placementName, request.parameters,
                               [&](const AdsReadyData& ad) { return Start(ad, request.parameters); });
}

template <AdsFormat F>
auto FullScreenAdsManager<F>::Show(std::string_view where, std::string_view reason) -> Token
{
    return Show(AdsRequest{.parameters = AdsWhereReason(where, reason)});
}

template <AdsFormat F>
auto FullScreenAdsManager<F>::Show() -> Token
{
    return Show(AdsRequest{});
}

template <AdsFormat F>
auto FullScreenAdsManager<F>::Start(const AdsReadyData& ad, const AdsParameters& parameters) -> Token
{
    // Set before the network is called, so that whatever runs inside `part.Show` already finds
    // `IsShowing()` true.
    showing = true;
    lastStart = AdsManager::CurrentRealTime();
    auto& part = static_cast<PreloadedAdsService<F>&>(ad.adsService->PartFor(F));
    const Token show = part.Show(ad.placementName, parameters);
    // Only a failure known at once is announced as one. A show that fails later has been announced
    // as `Success`, and its failure comes with `OnAfterShow`.
    this->Announce(this->HasFailed(show) ? Validation::SuccessButFailedOnShow : Validation::Success, ad, parameters);
    return this->Follow(show, ad, parameters);
}

template <AdsFormat F>
void FullScreenAdsManager<F>::OnShowEnded(Result result, const AdsReadyData& ad)
{
    lastEnd = AdsManager::CurrentRealTime();
    // An ad seen until 100 and a failed show ending at 130 leave `lastEnd` at 130 and
    // `lastSuccessfulEnd` at 100.
    if (WasShown(result))
        lastSuccessfulEnd = lastEnd;
    showing = false;
    this->ReloadLater(ad);
}

template class FullScreenAdsManager<AdsFormat::Interstitial>;
template class FullScreenAdsManager<AdsFormat::Rewarded>;
template class FullScreenAdsManager<AdsFormat::AppOpen>;

}
