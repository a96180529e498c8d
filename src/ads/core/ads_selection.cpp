/*
 * Reads the id of the chosen network, which must be set.
 */
#include "ads/core/ads_selection.h"

#include "ads/core/ads_service.h"

namespace bonko::inline Vorlan::inline AdsSystem {

const std::string& AdsReadyData::AdsServiceId() const
{
    return adsService->serviceId;
}

}
