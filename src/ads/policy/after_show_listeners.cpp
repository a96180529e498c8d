/*
 * Both components subscribe to after-show events on their first frame and act on the result that
 * each show ends with. Passing `this` ties a subscription to its component, so a callback does not
 * outlive the object that it belongs to.
 */
#include "ads/policy/after_show_listeners.h"

#include "ads/core/ads_manager.h"
#include "data/records/ue_history.h"
#include "ui/window/toasts/toast_multiple.h"

namespace bonko {

void RecordTotalAdsWatched::OnFirstFrame()
{
    AdsManager::Interstitial().PhaseEvents.OnAfterShow.SubscribeUntilDestroy(
        [](const OnAfterShowInterstitialData& show) {
            if (WasShown(show.showResult))
                UEHistory::PlusAmountToday(UEHLibrary::watch_inter_ads, 1);
        },
        this);
    AdsManager::Rewarded().PhaseEvents.OnAfterShow.SubscribeUntilDestroy(
        [](const OnAfterShowRewardedData& show) {
            // Stricter than the interstitial test: a rewarded ad that ended with any result but
            // Finished adds nothing to the count.
            if (show.showResult == ShowRewardedResult::Finished)
                UEHistory::PlusAmountToday(UEHLibrary::watch_rewarded_ads, 1);
        },
        this);
}

void ToastWhenShowRewardAdsFailed::OnFirstFrame()
{
    AdsManager::Rewarded().PhaseEvents.OnAfterShow.SubscribeUntilDestroy(
        [this](const OnAfterShowRewardedData& show) {
            // Other results stay silent, so a player who has just finished an ad is not told that
            // there are none.
            if (show.showResult == ShowRewardedResult::NoAdsServiceReady ||
                show.showResult == ShowRewardedResult::Failed)
                ToastMultiple::Show(message);
        },
        this);
}

}
