/*
 * Reads and writes an event's parameters in a map that may not exist: a read then finds nothing,
 * and a write makes the map.
 */
#include "ads/core/ads_event_data.h"

namespace bonko::inline Vorlan::inline AdsSystem {

std::optional<std::string> AdsEventDataBase::Find(const char* key) const
{
    if (!parameters || !parameters->contains(key))
        return std::nullopt;
    return parameters->at(key);
}

void AdsEventDataBase::Set(const char* key, std::string value)
{
    if (!parameters)
        parameters = std::make_shared<AdsParameters::element_type>();
    (*parameters)[key] = std::move(value);
}

}
