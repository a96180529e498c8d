/*
 * Builds the operations on a whole format from the virtual ones on a single placement. Each walks
 * the names from `GetListPlacementName`; with no placements the questions answer false and the
 * actions do nothing.
 */
#include "ads/core/sub_ads_service.h"

#include <algorithm>

namespace bonko::inline Vorlan::inline AdsSystem {

std::vector<std::string> SubAdsService::GetListPlacementName() const
{
    std::vector<std::string> names;
    // The list is this call's own copy, so its names can be moved out.
    for (AdsPlacement& placement : GetListPlacement())
        names.push_back(std::move(placement.name));
    return names;
}

bool SubAdsService::IsAnyReady()
{
    return std::ranges::any_of(GetListPlacementName(), [this](const auto& name) { return IsReady(name); });
}

void SubAdsService::LoadIfNotReady(const std::string& placementName)
{
    if (!IsReady(placementName))
        Load(placementName);
}

void SubAdsService::LoadAllPlacementNotReady()
{
    // Walks a copy of the names, so a `Load` that changes the placements does not upset the loop.
    for (const std::string& name : GetListPlacementName())
        LoadIfNotReady(name);
}

bool ViewAdsServiceBase::IsAnyShowing()
{
    return std::ranges::any_of(GetListPlacementName(), [this](const auto& name) { return IsShowing(name); });
}

bool ViewAdsServiceBase::IsAnyShowingOrWillShow()
{
    return std::ranges::any_of(GetListPlacementName(), [this](const auto& name) { return IsShowingOrWillShow(name); });
}

void ViewAdsServiceBase::HideAll()
{
    for (const std::string& name : GetListPlacementName())
        Hide(name);
}

}
