#pragma once

#include "ads/networks/cells/ads_cell.h"

namespace bonko::inline Vorlan::inline AdsSystem {

enum class BannerAction { None, Show, Hide };
using MRecAction = BannerAction;

/// A banner or an MRec, which once loaded goes on and off the screen any number of times.
template <AdsFormat F>
class ViewAdsCell : public LoadingAdsCell<BannerAdsCellStatus> {
public:
    const ViewPosition<F> position;
    const ViewSize<F> size;

    /// While it is loading, the last of these calls decides what it does once loaded.
    void Show();
    void Hide();
    BannerAction actionAfterLoaded() const { return wanted; }

protected:
    ViewAdsCell(AdsService& network, AdsPlacement placement, ViewPosition<F> position, ViewSize<F> size);

    virtual void ExecuteShow() = 0;
    virtual void ExecuteHide() = 0;

    void SetAdsLoaded();
    /// It has opened out over the game, or folded away again; the status stays.
    void NotifyAdsDisplayed() { events.OnDisplayed.Emit(EventData()); }
    void SetAdsClosed() { events.OnClosed.Emit(EventData()); }

private:
    const AdsDisplayEvents events;
    std::atomic<BannerAction> wanted = BannerAction::Show;
};

using BannerAdsCell = ViewAdsCell<AdsFormat::Banner>;
using MRecAdsCell = ViewAdsCell<AdsFormat::MRec>;

}
