/*
 * Requests a rewarded ad and turns its single result into one callback or none.
 */
#include "ads/core/rewarded_ad.h"

#include "ads/core/ads_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

void OfferRewardedAd(std::string_view where, std::string_view reason, std::function<void()> onEarned,
                     std::function<void()> onNoAd)
{
    AdsManager::Rewarded().Show(where, reason).OnFinish([onEarned, onNoAd](const WaitToken<ShowRewardedResult>& ad) {
        const ShowRewardedResult result = ad.Result();
        // `onEarned` is called untested, so it must hold a function. A `Null` result counts as no
        // ad.
        if (result == ShowRewardedResult::Finished)
            onEarned();
        else if (onNoAd && !WasShown(result) && result != ShowRewardedResult::Pending)
            onNoAd();
    });
}

}
