#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class AdsService;

/// An ad that can be shown now.
struct AdsReadyData {
    const std::string& AdsServiceId() const;

    Ref<AdsService> adsService;
    std::string placementName;
};

/// A rule that can forbid the formats whose `listCondition` holds it.
class AdsCondition : public Component {
public:
    virtual bool CanShow() = 0;
};

/// Chooses the ad in place of a format manager's own walk through the networks.
class AdsSelector : public Component {
public:
    virtual std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot() = 0;
    virtual std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot(std::string_view placementName) = 0;
};

}
