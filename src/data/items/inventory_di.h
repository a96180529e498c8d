#pragma once

#include "data/items/game_item_data_handler.h"
#include "reactive/subject.h"

/// Everything that the player owns, straight from the save. An id without a row in the item table throws, except
/// in `SetAmount` and `MinusAmount`, which only log it.
namespace bonko::inline GameItemSystem::InventoryDI {

inline constexpr const char* inventory_key = "inventory";
inline constexpr const char* singleton_key = "singleton";
inline constexpr const char* nonSingleton_key = "nonSingleton";

/// Carries the item's id, after every write.
Subject<std::string>& OnGameItemChanged();

SGNode GameItemNode();
SGNode SingletonNode();
SGNode NonSingletonNode();

/// An amount that would take a counter below zero is refused with an error.
void Add(const GameItemData& data);
GameItemDataPtr Add(std::string_view id, const AnyAmount& amount = 1);
/// A nested item is added as what it unpacks to, in one step or completely. Gives what was added.
GameItemDataList AddUnpack(const GameItemDataPtr& data);
GameItemDataList AddUnpackComplete(const GameItemDataPtr& data);

/// At least one whole piece.
bool HasInInventory(std::string_view id);
/// The counter, or the total of the entries.
std::int64_t GetAmount(std::string_view id);
std::int64_t GetAmountLong(std::string_view id);
Decimal GetAmountDecimal(std::string_view id);
BigInteger GetAmountBigInt(std::string_view id);

/// Items that are held as one counter, which never goes below zero.
namespace Singleton {
/// Whether it was never stored, as opposed to being zero.
bool IsAmountUndefined(std::string_view id);
std::int64_t GetAmount(std::string_view id);
std::int64_t GetAmountLong(std::string_view id);
Decimal GetAmountDecimal(std::string_view id);
BigInteger GetAmountBigInt(std::string_view id);
void SetAmount(std::string_view id, const AnyAmount& amount);
/// False, changing nothing, when there is not enough.
bool MinusAmount(std::string_view id, const AnyAmount& value);
}

/// Items that are held as an entry for each addition.
namespace NonSingleton {
std::int64_t GetTotalAmountLong(std::string_view id);
Decimal GetTotalAmountDecimal(std::string_view id);
BigInteger GetTotalAmountBigInt(std::string_view id);
}

}
