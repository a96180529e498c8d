#pragma once

#include <string>
#include <string_view>

namespace bonko::inline Vorlan::inline AdsSystem {

/// One of a network's ad units, under the name by which the game may ask for it.
struct AdsPlacement {
    static constexpr std::string_view defaultName = "default";

    static AdsPlacement CreateDefault(std::string placementKey)
    {
        return {std::string(defaultName), std::move(placementKey)};
    }
    static bool IsDefault(std::string_view placementName) { return placementName == defaultName; }
    bool IsDefault() const { return IsDefault(name); }

    bool operator==(const AdsPlacement&) const = default;

    std::string name;
    /// The network's ad unit id. A placement with a blank one is never loaded or shown.
    std::string key;
};

}
