/*
 * Decides how a full-screen show ends and which event tells of it. An interstitial or app-open ad
 * succeeds at its close; a rewarded one goes through Settle, at once if the reward has come,
 * otherwise after the grace. Reports pass through Accept or Move, so one that comes in the wrong
 * status changes nothing.
 */
#include "ads/networks/cells/full_screen_ads_cell.h"

#include "ads/core/ads_manager.h"
#include "reactive/vorlan_rx.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

/// How long after its close an ad's reward may still come.
constexpr float kGraceSeconds = 0.75f;
/// An ad that was open this long has been watched, whatever the provider says.
constexpr float kWatchedSeconds = 30;

}

template <AdsFormat F>
UnrewardedAdsCell<F>::UnrewardedAdsCell(AdsService& network, AdsPlacement placement)
    : FullScreenAdsCell(F, network, std::move(placement),
                        F == AdsFormat::AppOpen ? AdsManager::AppOpen().Events : AdsManager::Interstitial().Events)
{}

// Any status but ShowSuccess reads as Failed, even while the ad is still waiting or showing.
template <AdsFormat F>
ShowResult<F> UnrewardedAdsCell<F>::outcome() const
{
    if (AdsStatus() != Status::ShowSuccess)
        return ShowResult<F>::Failed;
    if constexpr (F == AdsFormat::Interstitial)
        return ShowInterstitialResult::Skipped;
    else
        return ShowAppOpenResult::Success;
}

template <AdsFormat F>
void UnrewardedAdsCell<F>::SetAdsClosed()
{
    if (Accept("SetAdsClosed", Status::Showing, Status::ShowSuccess))
        events.OnClosed.Emit(EventData());
}

template class UnrewardedAdsCell<AdsFormat::Interstitial>;
template class UnrewardedAdsCell<AdsFormat::AppOpen>;

RewardedAdsCell::RewardedAdsCell(AdsService& network, AdsPlacement placement)
    : FullScreenAdsCell(AdsFormat::Rewarded, network, std::move(placement), AdsManager::Rewarded().Events),
      onEarnedReward(AdsManager::Rewarded().Events.OnEarnedReward)
{}

ShowRewardedResult RewardedAdsCell::outcome() const
{
    switch (AdsStatus()) {
    case Status::Skipped: return ShowRewardedResult::Skipped;
    case Status::Finished: return ShowRewardedResult::Finished;
    default: return ShowRewardedResult::Failed;
    }
}

void RewardedAdsCell::SetEarnedReward()
{
    // Going from Showing to Showing only checks that the show is still on; a reward that comes
    // after Settle is refused and logged.
    if (Accept("SetEarnedReward", Status::Showing, Status::Showing))
        isEarnedRewarded = true;
}

void RewardedAdsCell::SetAdsClosed()
{
    if (!Accept("SetAdsClosed", Status::Showing, Status::Showing))
        return;
    if (isEarnedRewarded)
        Settle();
    else
        VorlanRx::RunActionDelayUnscaledTime([this] { Settle(); }, kGraceSeconds, this);
}

// Runs before the provider is asked to show, so even an ad that closes at once is timed from its
// own start.
void RewardedAdsCell::OnShowBegun()
{
    timeStartShow = AdsManager::CurrentRealTime();
}

// Sends one event, OnEarnedReward or OnClosed. Without a reward it runs a grace after the close,
// so the limit is 30 + 0.75 = 30.75 seconds. An ad opened at 100 and closed at 125 is settled at
// about 125.75 and counts as skipped; closed at 131, it reaches about 31.75 and pays.
void RewardedAdsCell::Settle()
{
    const bool watched = AdsManager::CurrentRealTime() - timeStartShow >= kWatchedSeconds + kGraceSeconds;
    const bool pays = isEarnedRewarded || watched;
    // A second close or a display failure may have ended the show during the grace.
    if (Move(Status::Showing, pays ? Status::Finished : Status::Skipped))
        (pays ? onEarnedReward : events.OnClosed).Emit(EventData());
}

}
