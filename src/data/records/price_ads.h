/*
 * Offers the same ads-and-purchases bookkeeping twice: as functions over the save, and as a class
 * whose state is a plain vector. In the class, getters go through a lookup that copies, and
 * changes go through one that appends a missing good.
 */
#pragma once

#include <string>
#include <vector>

namespace bonko::inline DataSystem::inline PriceSystem {

/// Today's ads watched and purchases made for each good that is bought with ads. An increase gives the new count.
namespace PriceAdsDI {
int GetNumberOfAdsWatched(std::string_view key);
int GetNumberOfTimesPurchased(std::string_view key);
int IncreaseNumberOfAdsWatched(std::string_view key, int amount);
// With the reset, the good's ads start again from 0; the result is still the purchase count.
int IncreaseNumberOfTimesPurchased(std::string_view key, int amount, bool resetNumberOfAdsWatched = false);
void ResetAllBuyWithAdsInfo();
}

struct BuyWithAdsInfo {
    std::string key;
    int adsWatched = 0;
    int purchased = 0;
};

/// The same bookkeeping, in memory.
class PriceAdsDM {
public:
    // Lookups stop at the first matching key, so code that fills this directly should keep keys
    // unique; a second entry would never be read.
    std::vector<BuyWithAdsInfo> listBuyWithAdsInfo;

    int GetNumberOfAdsWatched(std::string_view key) const { return Read(key).adsWatched; }
    int GetNumberOfTimesPurchased(std::string_view key) const { return Read(key).purchased; }
    int IncreaseNumberOfAdsWatched(std::string_view key, int amount) { return FindOrAppend(key).adsWatched += amount; }
    int IncreaseNumberOfTimesPurchased(std::string_view key, int amount, bool resetNumberOfAdsWatched);
    void SetBuyWithAdsInfo(std::string_view key, int numberOfTimePurchased, int numberAdsWatched);
    void ResetAllBuyWithAdsInfo() { listBuyWithAdsInfo.clear(); }

private:
    BuyWithAdsInfo Read(std::string_view key) const;
    BuyWithAdsInfo& FindOrAppend(std::string_view key);
};

}
