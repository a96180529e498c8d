/*
 * Keeps two counters per good, ads watched and purchases made, in two separate stores. The free
 * functions work on nodes of the default save, and the class works on its own vector; neither
 * updates the other. In both, reading an unknown good gives 0 and adds no entry, while an increase
 * creates what it needs.
 */
#include "data/records/price_ads.h"

#include "save/save_game.h"

namespace bonko::inline DataSystem::inline PriceSystem {
namespace {

constexpr const char* kAdsWatched = "adsWatched";
constexpr const char* kPurchased = "purchased";

SGNode Goods()
{
    return SaveGame::Default()["priceSystem"]["priceAds"]["listBuyWithAdsData"];
}

int ReadCount(std::string_view key, const char* counter)
{
    // A good or counter without a node gives null here, hence the check before it is read.
    const SGNode count = Goods().TryGetChild({key, counter});
    return count ? count.GetInt() : 0;
}

int IncreaseCount(std::string_view key, const char* counter, int amount)
{
    const SGNode count = Goods()[key][counter];
    count.SetInt(count.GetInt() + amount);
    return count.GetInt();
}

}

int PriceAdsDI::GetNumberOfAdsWatched(std::string_view key)
{
    return ReadCount(key, kAdsWatched);
}

int PriceAdsDI::GetNumberOfTimesPurchased(std::string_view key)
{
    return ReadCount(key, kPurchased);
}

int PriceAdsDI::IncreaseNumberOfAdsWatched(std::string_view key, int amount)
{
    return IncreaseCount(key, kAdsWatched, amount);
}

int PriceAdsDI::IncreaseNumberOfTimesPurchased(std::string_view key, int amount, bool resetNumberOfAdsWatched)
{
    const int purchased = IncreaseCount(key, kPurchased, amount);
    // The reset touches only the ads counter, so the returned purchase count is the same with or
    // without it.
    if (resetNumberOfAdsWatched)
        Goods()[key][kAdsWatched].SetInt(0);
    return purchased;
}

void PriceAdsDI::ResetAllBuyWithAdsInfo()
{
    // Drops both counters of every good at once, purchases included.
    Goods().DeleteAllChild();
}

int PriceAdsDM::IncreaseNumberOfTimesPurchased(std::string_view key, int amount, bool resetNumberOfAdsWatched)
{
    // The reference stays valid because nothing is appended before the last use.
    BuyWithAdsInfo& info = FindOrAppend(key);
    if (resetNumberOfAdsWatched)
        info.adsWatched = 0;
    return info.purchased += amount;
}

void PriceAdsDM::SetBuyWithAdsInfo(std::string_view key, int numberOfTimePurchased, int numberAdsWatched)
{
    BuyWithAdsInfo& info = FindOrAppend(key);
    info.purchased = numberOfTimePurchased;
    info.adsWatched = numberAdsWatched;
}

BuyWithAdsInfo PriceAdsDM::Read(std::string_view key) const
{
    const auto found = std::ranges::find(listBuyWithAdsInfo, key, &BuyWithAdsInfo::key);
    return found == listBuyWithAdsInfo.end() ? BuyWithAdsInfo() : *found;
}

// The result points into the vector, so a later append may leave it dangling; use it at once and
// don't store it.
BuyWithAdsInfo& PriceAdsDM::FindOrAppend(std::string_view key)
{
    const auto found = std::ranges::find(listBuyWithAdsInfo, key, &BuyWithAdsInfo::key);
    return found == listBuyWithAdsInfo.end() ? listBuyWithAdsInfo.emplace_back(std::string(key)) : *found;
}

}
