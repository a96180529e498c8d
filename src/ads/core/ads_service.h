#pragma once

#include <array>

#include "ads/core/sub_ads_service.h"
#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// One ad network. It overrides the getters of the formats that it serves; the others are never ready.
class AdsService : public Component {
public:
    AdsService();
    ~AdsService() override;

    /// Names the network in log lines and events.
    std::string serviceId;
    const std::string& ServiceId() const { return serviceId; }

    /// Called once, by the manager. The result tells whether the network is usable.
    WaitToken<bool> Initialize() { return ExecuteInitialize(); }

    virtual InterstitialAdsService& Interstitial();
    virtual RewardedAdsService& Rewarded();
    virtual BannerAdsService& Banner();
    virtual AppOpenAdsService& AppOpen();
    virtual NativeAdsService& Native();
    virtual MRecAdsService& MRec();

    /// In the order of the getters.
    std::array<SubAdsService*, 6> GetAllSubAdsService();
    SubAdsService& PartFor(AdsFormat format);

protected:
    virtual WaitToken<bool> ExecuteInitialize() = 0;

private:
    struct UnsupportedParts;

    std::unique_ptr<UnsupportedParts> unsupported;
};

}
