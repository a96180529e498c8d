/*
 * Passes a layout to the network whose ad was chosen, then announces and follows the show as the
 * other formats do. It keeps no state of its own, so one show never blocks another.
 */
#include "ads/formats/native_ads_manager.h"

#include "ads/core/ads_service.h"

namespace bonko::inline Vorlan::inline AdsSystem {

auto NativeAdsManager::Show(const std::shared_ptr<NativeLayout>& layout, const AdsRequest& request) -> Token
{
    return ChooseAndShow(request.placementName, request.parameters, [&](const AdsReadyData& ad) {
        const Token show = ad.adsService->Native().Show(ad.placementName, layout, request.parameters);
        // Only a token that has already failed counts here; later failures arrive with
        // `OnAfterShow`.
        Announce(HasFailed(show) ? Validation::SuccessButFailedOnShow : Validation::Success, ad, request.parameters);
        return Follow(show, ad, request.parameters);
    });
}

auto NativeAdsManager::Show(const std::shared_ptr<NativeLayout>& layout, std::string_view where,
                            std::string_view reason) -> Token
{
    return Show(layout, AdsRequest{.parameters = AdsWhereReason(where, reason)});
}

}
