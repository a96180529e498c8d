#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

namespace bonko::inline DataSystem::inline PriceSystem {

enum class PriceType { Null = -1, GameItem, Ads, IAP, Free };

namespace PriceTypeExtension {
/// "game_item", "ads", "iap" or "free", exactly; anything else logs an error and gives `Null`.
PriceType FromString(std::string_view priceTypeString);
}

/// What something costs. `priceType` tells which of the four records it is.
struct PriceData {
    virtual ~PriceData() = default;

    const PriceType priceType;

protected:
    explicit PriceData(PriceType priceType) : priceType(priceType) {}
};

using PriceDataPtr = std::shared_ptr<const PriceData>;

struct PriceData_GameItem : PriceData {
    PriceData_GameItem() : PriceData(PriceType::GameItem) {}
    static PriceData_GameItem ParseFromJToken(const Json& token);

    std::string gameItemId;
    std::int64_t amount = 0;
};

struct PriceData_Ads : PriceData {
    PriceData_Ads() : PriceData(PriceType::Ads) {}
    static PriceData_Ads ParseFromJToken(const Json& token);

    /// Rewarded ads to watch.
    int amount = 1;
};

struct PriceData_IAP : PriceData {
    PriceData_IAP() : PriceData(PriceType::IAP) {}
    static PriceData_IAP ParseFromJToken(const Json& token);

    std::string productId;
};

struct PriceData_Free : PriceData {
    PriceData_Free() : PriceData(PriceType::Free) {}
    static PriceData_Free ParseFromJToken(const Json&) { return {}; }
};

/// Reads descriptors such as `{"priceType": "ads", "amount": 2}`. An unknown kind is logged and gives none, in a list
/// too; malformed JSON throws.
namespace PriceDataParser {
PriceDataPtr ParseFromJson(std::string_view json);
PriceDataPtr ParseFromJToken(const Json& token);
std::vector<PriceDataPtr> ParseListFromJson(std::string_view json);
}

}
