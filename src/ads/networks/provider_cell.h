#pragma once

#include "ads/core/ads_format.h"
#include "sdk/ads/ad_types.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The providers' name for a format that they serve.
constexpr AdKind KindOf(AdsFormat format)
{
    switch (format) {
    case AdsFormat::Banner: return AdKind::Banner;
    case AdsFormat::Rewarded: return AdKind::Rewarded;
    case AdsFormat::AppOpen: return AdKind::AppOpen;
    case AdsFormat::MRec: return AdKind::MRec;
    default: return AdKind::Interstitial;
    }
}

/// A cell that takes its reports from a provider's events, as far as its format has them.
template <AdsFormat F, class Cell>
class ProviderCell : public Cell {
protected:
    using Cell::Cell;

    /// Where ads share their events, it heeds only those that name its own ad unit.
    template <class... Id>
    void ListenTo(AdLifeEvents<Id...>& source)
    {
        source.onLoaded.Add(this, [this](Id... id) {
            if (IsMine(id...))
                this->SetAdsLoaded();
        });
        source.onLoadFailed.Add(this, [this](Id... id, const AdError& error) {
            if (IsMine(id...))
                this->SetAdsLoadFailed(error.code, error.message);
        });
        source.onDisplayed.Add(this, [this](Id... id) {
            if (IsMine(id...))
                this->NotifyAdsDisplayed();
        });
        source.onClosed.Add(this, [this](Id... id) {
            if (IsMine(id...))
                this->SetAdsClosed();
        });
        if constexpr (F != AdsFormat::Banner && F != AdsFormat::MRec) {
            source.onDisplayFailed.Add(this, [this](Id... id, const AdError& error) {
                if (IsMine(id...))
                    this->SetAdsDisplayFailed(error.code, error.message);
            });
        }
        if constexpr (F == AdsFormat::Rewarded) {
            source.onRewardEarned.Add(this, [this](Id... id) {
                if (IsMine(id...))
                    this->SetEarnedReward();
            });
        }
    }

private:
    bool IsMine() const { return true; }
    bool IsMine(const std::string& adUnitId) const { return adUnitId == this->adsPlacement().key; }
};

}
