#pragma once

namespace bonko::inline GameItemSystem {

/// The items that the game names directly.
namespace GameItemIdDefine {
inline constexpr const char* coin = "coin";
inline constexpr const char* gem = "gem";
inline constexpr const char* energy = "energy";
inline constexpr const char* remove_ads_forever = "remove_ads_forever";
/// Poison.
inline constexpr const char* food_9 = "food_9";
/// Medicine.
inline constexpr const char* food_10 = "food_10";
}

/// The keys of item nodes and item JSON.
namespace GameItemDataField {
inline constexpr const char* id = "id";
inline constexpr const char* amount = "amount";
inline constexpr const char* nftId = "nftId";
}

}
