#pragma once

#include "ads/networks/cells/ads_cell.h"

namespace bonko::inline Vorlan::inline AdsSystem {

struct NativeLayout;

/// An ad whose whole show is the filling of a layout.
class NativeAdsCell : public PreloadedAdsCell<NativeAdsCellStatus> {
public:
    /// Only from `WaitToShow`.
    void Show(const std::shared_ptr<NativeLayout>& layout);
    ShowNativeResult outcome() const;

protected:
    NativeAdsCell(AdsService& network, AdsPlacement placement);

    virtual void ExecuteShow(NativeLayout& layout) = 0;
};

}
