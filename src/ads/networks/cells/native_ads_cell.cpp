/*
 * Shows a native ad in a single call, which fills the layout and settles the status before it
 * returns, so the outcome can be read straight after Show.
 */
#include "ads/networks/cells/native_ads_cell.h"

#include "ads/core/ads_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

NativeAdsCell::NativeAdsCell(AdsService& network, AdsPlacement placement)
    : PreloadedAdsCell(AdsFormat::Native, network, std::move(placement), AdsManager::Native().Events)
{}

void NativeAdsCell::Show(const std::shared_ptr<NativeLayout>& layout)
{
    if (!BeginShow())
        return;
    Attempt([&] { ExecuteShow(*layout); });
    // Changes nothing if the filling threw, because Attempt has then already set Failed.
    Move(Status::Showing, Status::ShowSuccess);
}

ShowNativeResult NativeAdsCell::outcome() const
{
    return AdsStatus() == Status::ShowSuccess ? ShowNativeResult::Success : ShowNativeResult::Failed;
}

}
