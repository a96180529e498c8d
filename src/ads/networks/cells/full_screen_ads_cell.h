#pragma once

#include "ads/networks/cells/ads_cell.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The show of an ad that covers the game, up to its close.
template <class Status>
class FullScreenAdsCell : public PreloadedAdsCell<Status> {
public:
    /// Only from `WaitToShow`.
    void Show()
    {
        if (!this->BeginShow())
            return;
        OnShowBegun();
        this->Attempt([this] { ExecuteShow(); });
    }

protected:
    FullScreenAdsCell(AdsFormat format, AdsService& network, AdsPlacement placement, const FullScreenEvents& events)
        : PreloadedAdsCell<Status>(format, network, std::move(placement), events), events(events)
    {}

    virtual void ExecuteShow() = 0;

    void NotifyAdsDisplayed() { events.OnDisplayed.Emit(this->EventData()); }
    void SetAdsDisplayFailed(std::optional<int> errorCode, const std::string& errorMessage)
    {
        if (this->Accept("SetAdsShowFailed", Status::Showing, Status::Failed))
            this->ReportFailure("show", events.OnDisplayFailed, errorCode, errorMessage);
    }

    const FullScreenEvents events;

private:
    virtual void OnShowBegun() {}
};

/// An interstitial or an app-open ad, whose show is a success as soon as it closes.
template <AdsFormat F>
class UnrewardedAdsCell : public FullScreenAdsCell<InterstitialAdsCellStatus> {
public:
    /// What the show came to, once it is over. A whole interstitial counts as `Skipped`: it has no end to reach.
    ShowResult<F> outcome() const;

protected:
    UnrewardedAdsCell(AdsService& network, AdsPlacement placement);

    void SetAdsClosed();
};

using InterstitialAdsCell = UnrewardedAdsCell<AdsFormat::Interstitial>;
using AppOpenAdsCell = UnrewardedAdsCell<AdsFormat::AppOpen>;

/// Decides whether the player is paid.
class RewardedAdsCell : public FullScreenAdsCell<RewardedAdsCellStatus> {
public:
    ShowRewardedResult outcome() const;

protected:
    RewardedAdsCell(AdsService& network, AdsPlacement placement);

    void SetEarnedReward();
    /// Without a reward so far, it goes on `Showing` for a moment: some providers send theirs after the close.
    void SetAdsClosed();

private:
    void OnShowBegun() override;
    void Settle();

    const Subject<OnEarnedRewardData> onEarnedReward;
    float timeStartShow = 0;
    std::atomic<bool> isEarnedRewarded = false;
};

template <AdsFormat F>
using FullScreenCellOf = std::conditional_t<F == AdsFormat::Rewarded, RewardedAdsCell, UnrewardedAdsCell<F>>;

}
