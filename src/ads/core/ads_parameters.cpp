/*
 * Packs where and reason into one shared map, or gives a null pointer, which readers must test
 * for.
 */
#include "ads/core/ads_parameters.h"

#include "data/money/parameters_where_reason.h"

namespace bonko::inline Vorlan::inline AdsSystem {

AdsParameters AdsWhereReason(std::string_view where, std::string_view reason)
{
    auto entries = ParametersWhereReason::Create(where, reason);
    return entries.empty() ? nullptr : std::make_shared<AdsParameters::element_type>(std::move(entries));
}

}
