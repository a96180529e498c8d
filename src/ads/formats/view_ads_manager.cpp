/*
 * Shows and hides the ads that stay on screen, through each network's view part. Unless several
 * are allowed, `singlePlacementNameShowing` acts as the one free slot: `Start` fills it, and a
 * hide or an unsuccessful answer empties it. `Show` looks at the slot before anything else.
 * Questions about what is showing go to the networks, not to the slot.
 */
#include "ads/formats/view_ads_manager.h"

#include <algorithm>

#include "ads/core/ads_manager.h"
#include "ads/core/ads_service.h"
#include "base/global.h"
#include "base/text.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

// The format parameter makes a separate type for each format, so banners and MRecs keep separate
// times. Being global, they can be read without a manager.
template <AdsFormat>
struct LastAnswer {
    float realTime = kAdsNever;
};

}

template <AdsFormat F>
auto ViewAdsManager<F>::Show(const Request& request) -> Token
{
    if (!allowMultiple && !IsBlank(singlePlacementNameShowing))
        return this->Refuse(Validation::Pending, Result::Pending, fmt::format("Another {} is showing", WordFor(F)),
                            request.parameters);
    return this->ChooseAndShow(request.placementName, request.parameters,
                               [&](const AdsReadyData& ad) { return Start(ad, request); });
}

template <AdsFormat F>
auto ViewAdsManager<F>::Show(std::string_view where, std::string_view reason) -> Token
{
    return Show(Request{.parameters = AdsWhereReason(where, reason)});
}

template <AdsFormat F>
auto ViewAdsManager<F>::Show(ViewPosition<F> position) -> Token
{
    return Show(Request{.position = position});
}

template <AdsFormat F>
auto ViewAdsManager<F>::Show() -> Token
{
    return Show(Request{});
}

template <AdsFormat F>
void ViewAdsManager<F>::Hide(const std::string& placementName)
{
    // All networks are told, because the manager doesn't record which of them shows the placement.
    for (ViewAdsServiceBase* view : Views())
        view->Hide(placementName);
    // Hiding "b" while "a" holds the slot leaves it taken.
    if (placementName == singlePlacementNameShowing)
        singlePlacementNameShowing.clear();
}

template <AdsFormat F>
void ViewAdsManager<F>::HideAll()
{
    for (ViewAdsServiceBase* view : Views())
        view->HideAll();
    singlePlacementNameShowing.clear();
}

template <AdsFormat F>
bool ViewAdsManager<F>::IsShowing(const std::string& placementName) const
{
    return std::ranges::any_of(Views(), [&](auto* view) { return view->IsShowing(placementName); });
}

template <AdsFormat F>
bool ViewAdsManager<F>::IsAnyShowing() const
{
    return std::ranges::any_of(Views(), &ViewAdsServiceBase::IsAnyShowing);
}

template <AdsFormat F>
bool ViewAdsManager<F>::IsShowingOrWillShow(const std::string& placementName) const
{
    return std::ranges::any_of(Views(), [&](auto* view) { return view->IsShowingOrWillShow(placementName); });
}

template <AdsFormat F>
bool ViewAdsManager<F>::IsAnyShowingOrWillShow() const
{
    return std::ranges::any_of(Views(), &ViewAdsServiceBase::IsAnyShowingOrWillShow);
}

template <AdsFormat F>
float ViewAdsManager<F>::LastRealTimeStartShowSuccess()
{
    return Global<LastAnswer<F>>().realTime;
}

template <AdsFormat F>
auto ViewAdsManager<F>::Start(const AdsReadyData& ad, const Request& request) -> Token
{
    // The name comes from the ad, since the request's may be blank. Filling the slot before the
    // network is called makes a second `Show` wait its turn even while the first is still loading.
    if (!allowMultiple)
        singlePlacementNameShowing = ad.placementName;
    // Announced before the network is asked, so this `Success` means only that an ad was chosen.
    // Whether it got on screen is told by `OnAfterShow`.
    this->Announce(Validation::Success, ad, request.parameters);
    auto& part = static_cast<ViewAdsService<F>&>(ad.adsService->PartFor(F));
    // Each value falls back by itself: a request with only a position still gets `defaultSize`.
    const Token show = part.Show(ad.placementName, request.position.value_or(defaultPosition),
                                 request.size.value_or(defaultSize), request.parameters);
    return this->Follow(show, ad, request.parameters);
}

template <AdsFormat F>
void ViewAdsManager<F>::OnShowEnded(Result result, const AdsReadyData&)
{
    // Without this, a failed view would hold the slot and later shows would be refused as pending.
    // After a success the slot stays taken until a hide.
    if (result != Result::Success)
        singlePlacementNameShowing.clear();
    Global<LastAnswer<F>>().realTime = AdsManager::CurrentRealTime();
}

template <AdsFormat F>
std::vector<ViewAdsServiceBase*> ViewAdsManager<F>::Views() const
{
    std::vector<ViewAdsServiceBase*> views;
    // The cast is unchecked. It holds because this class is instantiated only for the two formats
    // whose parts are views.
    for (SubAdsService* part : this->Parts())
        views.push_back(static_cast<ViewAdsServiceBase*>(part));
    return views;
}

template class ViewAdsManager<AdsFormat::Banner>;
template class ViewAdsManager<AdsFormat::MRec>;

}
