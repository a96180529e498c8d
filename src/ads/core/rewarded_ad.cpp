#include "ads/core/rewarded_ad.h"

#include "ads/core/ads_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

void OfferRewardedAd(std::string_view where, std::string_view reason, std::function<void()> onEarned)
{
    AdsManager::Rewarded().Show(where, reason).OnFinish([onEarned](const WaitToken<ShowRewardedResult>& ad) {
        if (ad.Result() == ShowRewardedResult::Finished)
            onEarned();
    });
}

}
