#pragma once

#include <vector>

#include "ads/core/ads_format.h"
#include "ads/core/ads_selection.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class AdsManager;
class SubAdsService;

/// What the managers of all six formats share: the conditions, and the walk through the networks in their order.
class SubAdsManager : public Entity {
public:
    /// When set, it chooses the ad.
    Ref<AdsSelector> adsSelector;
    /// Every one must allow a show.
    std::vector<Ref<AdsCondition>> listCondition;
    /// Set when that starts.
    Ref<AdsManager> adsManager;

    bool IsReady(const std::string& placementName) const;
    bool IsAnyReady() const;
    /// Asks each network that does not have it ready.
    void Load(const std::string& placementName) const;
    void LoadAllPlacementNotReady() const;

    bool IsEnoughConditionShow() const;
    /// The first ready ad, of that placement unless the name is blank. Those met on the way are asked to load.
    std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot(const std::string& placementName = {}) const;

protected:
    explicit SubAdsManager(AdsFormat format) : format(format) {}

    /// Each network's side of this format.
    std::vector<SubAdsService*> Parts() const;
    void ReloadLater(const AdsReadyData& ad) const;

private:
    AdsFormat format;
};

}
