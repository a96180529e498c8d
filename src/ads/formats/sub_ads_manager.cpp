/*
 * Answers questions about one format by asking each network's part for that format, in the order
 * of `AdsManager::ListAdsService`. `Parts` gathers them for the readiness checks, the loads and
 * the selection. The selection also drives loading: it requests what it finds unready on its way
 * to a ready ad.
 */
#include "ads/formats/sub_ads_manager.h"

#include <algorithm>

#include "ads/core/ads_manager.h"
#include "ads/core/ads_service.h"
#include "ads/core/ads_utility.h"
#include "base/log.h"
#include "base/text.h"

namespace bonko::inline Vorlan::inline AdsSystem {

bool SubAdsManager::IsReady(const std::string& placementName) const
{
    return std::ranges::any_of(Parts(), [&](SubAdsService* part) { return part->IsReady(placementName); });
}

bool SubAdsManager::IsAnyReady() const
{
    return std::ranges::any_of(Parts(), &SubAdsService::IsAnyReady);
}

void SubAdsManager::Load(const std::string& placementName) const
{
    for (SubAdsService* part : Parts())
        part->LoadIfNotReady(placementName);
}

void SubAdsManager::LoadAllPlacementNotReady() const
{
    for (SubAdsService* part : Parts())
        part->LoadAllPlacementNotReady();
}

bool SubAdsManager::IsEnoughConditionShow() const
{
    for (const Ref<AdsCondition>& condition : listCondition) {
        // A null entry is logged and passed over, so it doesn't forbid the show, and an empty list
        // allows it. The first refusal ends the walk.
        if (!condition)
            Log::Error("There is null {} condition in the list", WordFor(format));
        else if (!condition->CanShow())
            return false;
    }
    return true;
}

std::optional<AdsReadyData> SubAdsManager::SelectAdsReadyOrLoadIfNot(const std::string& placementName) const
{
    const bool anyWillDo = IsBlank(placementName);
    // A selector replaces the walk below entirely, its loads included.
    if (adsSelector)
        return anyWillDo ? adsSelector->SelectAdsReadyOrLoadIfNot()
                         : adsSelector->SelectAdsReadyOrLoadIfNot(placementName);

    for (SubAdsService* part : Parts()) {
        for (const std::string& name : part->GetListPlacementName()) {
            if (!anyWillDo && name != placementName)
                continue;
            // With A unready and B ready, A is asked to load and B is returned; whatever follows B
            // is neither checked nor loaded.
            if (part->IsReady(name))
                return AdsReadyData{part->adsService(), name};
            part->Load(name);
        }
    }
    return std::nullopt;
}

std::vector<SubAdsService*> SubAdsManager::Parts() const
{
    // Built afresh on each call, so changes to the list of services count at once. The pointers
    // don't own the parts.
    std::vector<SubAdsService*> parts;
    for (const Ref<AdsService>& service : AdsManager::ListAdsService()) {
        if (service)
            parts.push_back(&service->PartFor(format));
    }
    return parts;
}

void SubAdsManager::ReloadLater(const AdsReadyData& ad) const
{
    // Copies the ad and the format instead of capturing `this`, so the delayed call doesn't touch
    // the manager. The ad may have been loaded by then, hence `LoadIfNotReady`.
    const auto reload = [ad, format = format] { ad.adsService->PartFor(format).LoadIfNotReady(ad.placementName); };
    AdsUtility::CallDelay_LoadsAdsAfterShow(AdsConst::delayTimeLoadAfterEndShow, Owned(ad.adsService, reload));
}

}
