/*
 * Keeps the named placements of one ad format in a vector and looks them up by name. AddPlacement
 * searches before it appends, so names added that way stay unique, and the derived class words the
 * error for a refused duplicate.
 */
#pragma once

#include <algorithm>

#include "ads/core/sub_ads_service.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// Gives a network's side of a format a list of placements, which starts with the default one.
template <class Part>
class ListedPlacements : public Part {
public:
    // Hands out the list itself, so changes made through it skip the duplicate check.
    std::vector<AdsPlacement>& ListPlacement() { return placements; }

    std::vector<AdsPlacement> GetListPlacement() const override { return placements; }
    bool AddPlacement(const std::string& placementName, const std::string& placementKey) override
    {
        if (FindPlacement(placementName)) {
            ReportDuplicate(placementName);
            return false;
        }
        placements.push_back({placementName, placementKey});
        return true;
    }
    bool RemovePlacement(const std::string& placementName) override
    {
        return std::erase_if(placements, [&](const AdsPlacement& each) { return each.name == placementName; }) > 0;
    }
    // Takes the default placement away too.
    void ClearListPlacement() override { placements.clear(); }

protected:
    ListedPlacements(AdsService& network, std::string defaultKey)
        : Part(network), placements{AdsPlacement::CreateDefault(std::move(defaultKey))}
    {}

    /// The first of that name, or null.
    const AdsPlacement* FindPlacement(const std::string& placementName) const
    {
        // The pointer goes into the vector, so adding, removing or clearing placements can leave
        // it dangling; use it before the list changes.
        const auto found = std::ranges::find(placements, placementName, &AdsPlacement::name);
        return found == placements.end() ? nullptr : &*found;
    }

private:
    virtual void ReportDuplicate(const std::string& placementName) const = 0;

    std::vector<AdsPlacement> placements;
};

}
