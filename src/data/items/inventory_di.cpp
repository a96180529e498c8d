/*
 * Keeps the player's items in the save in two shapes: one counter under the id of a singleton
 * item, and a list of entries for the others, which is summed whenever a total is asked for.
 * Writes go through the handler of the item's row, which calculates in the row's kind of amount,
 * while reads use the kind that the caller asks for. A change is written first and announced
 * afterwards, so a listener that reads the inventory finds the new amount.
 */
#include "data/items/inventory_di.h"

#include "base/global.h"
#include "data/items/amount_calculator.h"
#include "data/items/amount_storage.h"
#include "data/items/game_item_ids.h"
#include "data/items/game_item_table.h"
#include "save/save_game.h"

namespace bonko::inline GameItemSystem::InventoryDI {
namespace {

namespace Field = GameItemDataField;

struct Events {
    Subject<std::string> onGameItemChanged;
};

void LogBelowZero()
{
    Log::Error("Cannot set amount smaller zero");
}

/// Null when it is missing.
SGNode FindCounter(std::string_view id)
{
    return SaveGame::Default().TryGetChild({inventory_key, singleton_key, id, Field::amount});
}

// T and type must name the same kind, such as std::int64_t with Long, because the value is taken
// out as exactly T.
template <class T>
T ReadCounter(std::string_view id, AmountType type)
{
    return AmountStorage::Read(FindCounter(id), type).Exactly<T>();
}

// Entries of 2, 3 and 5 under one id give 10, and no match gives zero. Each call walks the entries
// of all items, so its cost grows with the whole list.
template <class T>
T SumEntries(std::string_view id, AmountType type)
{
    T total{};
    for (const SGNode& entry : NonSingletonNode()) {
        const SGNode entryId = entry.TryGetChild(Field::id);
        if (entryId && entryId.GetString() == id)
            total = AmountCalculator<T>::Plus(total, AmountStorage::Read(entry.TryGetChild(Field::amount), type));
    }
    return total;
}

// The table is asked first, so an unknown id throws before the save is read.
template <class T>
T ReadOwned(std::string_view id, AmountType type)
{
    return GameItemTable::IsSingleton(id) ? ReadCounter<T>(id, type) : SumEntries<T>(id, type);
}

/// The row, if there is one and it is a counter.
const GameItemRow* CounterRow(std::string_view id, std::string_view operation)
{
    const GameItemRow* row = GameItemTable::GetRowByIdWithLog(id);
    // Null covers both refusals, an unknown id and an item held as entries. Each is logged by
    // then, so callers just stop.
    if (!row || row->isSingleton)
        return row;
    Log::Error("{} only work with singleton item", operation);
    return nullptr;
}

GameItemDataList AddAll(GameItemDataList items)
{
    // Each item is written and announced by itself, in list order. If one has an unknown id and
    // throws, those before it stay added.
    for (const GameItemDataPtr& item : items)
        Add(*item);
    return items;
}

}

Subject<std::string>& OnGameItemChanged()
{
    return Global<Events>().onGameItemChanged;
}

SGNode GameItemNode()
{
    return SaveGame::Default()[inventory_key];
}

SGNode SingletonNode()
{
    return GameItemNode()[singleton_key];
}

SGNode NonSingletonNode()
{
    return GameItemNode()[nonSingleton_key];
}

void Add(const GameItemData& data)
{
    GameItemDataHandler& handler = GameItemTable::GetDataHandler(data.id);
    // An entry item gets a fresh node each time, so there is nothing to add up with. A counter
    // takes a negative amount as a subtraction: with 5 stored, -3 passes the check 5 >= 3 and
    // leaves 2, while -8 fails it and returns before anything is written or announced.
    if (!GameItemTable::IsSingleton(data.id))
        handler.ExportDataToNode(data, NonSingletonNode().AddChild(), ExportAmountDataToNodeMode::Override);
    else if (data.Amount().isNegative() &&
             !handler.IsAmountNodeGreaterOrEqual(FindCounter(data.id), data.Amount().Negated()))
        return LogBelowZero();
    else
        handler.ExportDataToNode(data, SingletonNode()[data.id], ExportAmountDataToNodeMode::Plus);
    OnGameItemChanged().Emit(data.id);
}

GameItemDataPtr Add(std::string_view id, const AnyAmount& amount)
{
    GameItemDataPtr data = GameItemTable::CreateDataInstance(id);
    // Must be set before the call below, which finds the row and the handler by it.
    data->id = id;
    data->SetAmount(amount);
    Add(*data);
    return data;
}

GameItemDataList AddUnpack(const GameItemDataPtr& data)
{
    const bool nested = GameItemTable::IsNested(data->id);
    // One step only: if a chest unpacks to another chest, the inner one is added as it is.
    return AddAll(nested ? GameItemTable::GetDataHandler(data->id).Unpack(data) : GameItemDataList{data});
}

GameItemDataList AddUnpackComplete(const GameItemDataPtr& data)
{
    const bool nested = GameItemTable::IsNested(data->id);
    return AddAll(nested ? GameItemTable::GetDataHandler(data->id).UnpackComplete(data) : GameItemDataList{data});
}

bool HasInInventory(std::string_view id)
{
    // Asked for as a BigInteger, so that a huge amount cannot overflow, whatever kind the row has.
    return GetAmountBigInt(id).sign() > 0;
}

std::int64_t GetAmount(std::string_view id)
{
    return GetAmountLong(id);
}

std::int64_t GetAmountLong(std::string_view id)
{
    return ReadOwned<std::int64_t>(id, AmountType::Long);
}

Decimal GetAmountDecimal(std::string_view id)
{
    return ReadOwned<Decimal>(id, AmountType::Decimal);
}

BigInteger GetAmountBigInt(std::string_view id)
{
    return ReadOwned<BigInteger>(id, AmountType::BigInt);
}

bool Singleton::IsAmountUndefined(std::string_view id)
{
    if (!GameItemTable::IsSingleton(id))
        throw std::invalid_argument("IsAmountUndefined only work with singleton item");
    const SGNode counter = FindCounter(id);
    // A node can exist without a value, which counts as never stored; a stored 0 does not.
    return !counter || counter.NodeType() == NodeType::Undefined;
}

std::int64_t Singleton::GetAmount(std::string_view id)
{
    return GetAmountLong(id);
}

// Reads the counter directly without asking the table how the item is held, unlike its namesake
// outside this namespace.
std::int64_t Singleton::GetAmountLong(std::string_view id)
{
    return ReadCounter<std::int64_t>(id, AmountType::Long);
}

Decimal Singleton::GetAmountDecimal(std::string_view id)
{
    return ReadCounter<Decimal>(id, AmountType::Decimal);
}

BigInteger Singleton::GetAmountBigInt(std::string_view id)
{
    return ReadCounter<BigInteger>(id, AmountType::BigInt);
}

void Singleton::SetAmount(std::string_view id, const AnyAmount& amount)
{
    // Checked ahead of the row, so a negative amount is reported as such even for an unknown id.
    if (amount.isNegative())
        return LogBelowZero();
    if (const GameItemRow* row = CounterRow(id, "SetAmount")) {
        row->DataHandler().SetAmountNode(SingletonNode()[id][Field::amount], amount);
        OnGameItemChanged().Emit(row->id);
    }
}

bool Singleton::MinusAmount(std::string_view id, const AnyAmount& value)
{
    // Settles values up to zero without looking at the item: taking 0 succeeds and changes
    // nothing, taking -4 fails.
    if (AnyAmount(0).IsAtLeast(value))
        return !value.isNegative();
    const GameItemRow* row = CounterRow(id, "Minus");
    // An item that was never stored is simply not enough and gives a quiet false. A stored item
    // whose amount is missing is logged below.
    if (!row || !SingletonNode().HasChild(id))
        return false;
    const SGNode counter = FindCounter(id);
    if (!counter) {
        Log::Error("Item has no amount to minus");
        return false;
    }
    // Comparing before subtracting keeps the counter from going below zero: with 5 stored, taking
    // 5 leaves 0, and taking 6 gives false with the node untouched.
    if (!row->DataHandler().IsAmountNodeGreaterOrEqual(counter, value))
        return false;
    row->DataHandler().MinusAmountNode(counter, value);
    OnGameItemChanged().Emit(row->id);
    return true;
}

std::int64_t NonSingleton::GetTotalAmountLong(std::string_view id)
{
    return SumEntries<std::int64_t>(id, AmountType::Long);
}

Decimal NonSingleton::GetTotalAmountDecimal(std::string_view id)
{
    return SumEntries<Decimal>(id, AmountType::Decimal);
}

BigInteger NonSingleton::GetTotalAmountBigInt(std::string_view id)
{
    return SumEntries<BigInteger>(id, AmountType::BigInt);
}

}
