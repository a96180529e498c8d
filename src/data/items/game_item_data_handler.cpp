/*
 * Copies items between memory, save nodes and JSON, and changes amounts directly in the save tree.
 * The public exports do the shared fields and then call an Execute hook for whatever else a
 * handler adds. Handlers are made by class name from a shared registry and work with the amount
 * kind given through SetInfoToHandle. Changes to a node end in OnItemNodeChanged, which a full
 * export holds back until it is done.
 */
#include "data/items/game_item_data_handler.h"

#include "base/global.h"
#include "data/items/amount_calculator.h"
#include "data/items/amount_storage.h"
#include "data/items/game_item_ids.h"
#include "data/items/game_item_table.h"

namespace bonko::inline GameItemSystem {
namespace {

namespace Field = GameItemDataField;

// The default handler is registered from the start, so its name can be looked up without any
// RegisterClass call.
struct HandlerClasses {
    std::map<std::string, GameItemDataHandler::Factory> byFullName{
        {GameItemRow::defaultDataHandlerClassName, [] { return std::make_shared<GameItemDataHandler>(); }}};
};

// Compares ids and amounts in order, not pointers. An amount that was never set differs from a set
// zero, and nftId is not compared.
bool SameItems(const GameItemDataList& a, const GameItemDataList& b)
{
    return std::ranges::equal(a, b, [](const GameItemDataPtr& left, const GameItemDataPtr& right) {
        return left->id == right->id && left->AmountObj() == right->AmountObj();
    });
}

}

void GameItemDataHandler::RegisterClass(std::string fullName, Factory make)
{
    // Registering a name again replaces its earlier factory.
    Global<HandlerClasses>().byFullName[std::move(fullName)] = std::move(make);
}

std::shared_ptr<GameItemDataHandler> GameItemDataHandler::CreateByClassName(const std::string& fullName)
{
    const auto& classes = Global<HandlerClasses>().byFullName;
    const auto found = classes.find(fullName);
    if (found == classes.end())
        throw std::invalid_argument("Cannot found GameItemDataHandler class type: " + fullName);
    return found->second();
}

// Must come before the handler creates data or touches amount nodes, as both rely on the kind
// stored here.
void GameItemDataHandler::SetInfoToHandle(GameItemDataHandler& dataHandler, AmountType amountType, std::string id)
{
    dataHandler.amountTypeToHandle = amountType;
    dataHandler.idToHandle = std::move(id);
}

GameItemDataPtr GameItemDataHandler::CreateDataInstance()
{
    return std::make_shared<GameItemData>(amountTypeToHandle);
}

void GameItemDataHandler::SetAmountNode(const SGNode& amountNode, const AnyAmount& value)
{
    // The value is converted to the handler's kind before it is written, so the node keeps one
    // kind whatever the caller passes.
    AmountStorage::Write(amountNode, value.As(amountTypeToHandle));
    // The listener gets the item node, which is the parent of the amount node.
    if (allowCallOnItemNodeChanged)
        OnItemNodeChanged(amountNode.Parent());
}

void GameItemDataHandler::PlusAmountNode(const SGNode& amountNode, const AnyAmount& value)
{
    // Read in the handler's own kind, because PlusObj throws when the box holds anything but its
    // T.
    const AnyAmount stored = AmountStorage::Read(amountNode, amountTypeToHandle);
    WithKind(amountTypeToHandle,
             [&]<class T>(T) { SetAmountNode(amountNode, AmountCalculator<T>::PlusObj(stored, value)); });
}

// Nothing here stops at zero: 3 minus 5 stores -2. IsAmountNodeGreaterOrEqual is the check to make
// beforehand.
void GameItemDataHandler::MinusAmountNode(const SGNode& amountNode, const AnyAmount& value)
{
    const AnyAmount stored = AmountStorage::Read(amountNode, amountTypeToHandle);
    WithKind(amountTypeToHandle,
             [&]<class T>(T) { SetAmountNode(amountNode, AmountCalculator<T>::MinusObj(stored, value)); });
}

bool GameItemDataHandler::IsAmountNodeGreaterOrEqual(const SGNode& amountNode, const AnyAmount& amount) const
{
    // The comparison is exact across kinds, so a stored 2 does not cover a cost of 2.5.
    return AmountStorage::Read(amountNode, amountTypeToHandle).IsAtLeast(amount);
}

void GameItemDataHandler::ExportAmountDataToNode(const GameItemData& data, const SGNode& amountNode)
{
    // Writes straight to the node in the data's own kind and, unlike SetAmountNode, does not call
    // OnItemNodeChanged.
    AmountStorage::Write(amountNode, data.Amount());
}

void GameItemDataHandler::ExportAmountNodeToData(const SGNode& amountNode, GameItemData& data)
{
    data.SetAmount(AmountStorage::Read(amountNode, data.AmountType()));
}

void GameItemDataHandler::ExportAmountDataToJsonObj(const GameItemData& data, SaveJson& amountJsonObj)
{
    amountJsonObj = AmountStorage::ToJson(data.Amount());
}

void GameItemDataHandler::ExportAmountJsonObjToData(const SaveJson& amountJsonObj, GameItemData& data)
{
    data.SetAmount(AmountStorage::FromJson(amountJsonObj, data.AmountType()));
}

void GameItemDataHandler::ExportDataToNode(const GameItemData& data, const SGNode& itemNode,
                                           ExportAmountDataToNodeMode mode)
{
    const bool isSingleton = GameItemTable::IsSingleton(data.id);
    // Plus mode goes through SetAmountNode, which would otherwise announce the item before its
    // remaining fields are written.
    allowCallOnItemNodeChanged = false;
    try {
        // A singleton's node key already is its id, so no id field is stored.
        if (!isSingleton)
            itemNode[Field::id].SetString(data.id);
        if (mode == ExportAmountDataToNodeMode::Override)
            ExportAmountDataToNode(data, itemNode[Field::amount]);
        else if (mode == ExportAmountDataToNodeMode::Plus)
            PlusAmountNode(itemNode[Field::amount], data);
        // Runs after the id and amount, so the hook can read them from the node.
        ExecuteExportDataToNode(data, itemNode);
    } catch (...) {
        // Without this, a failed export would leave the handler silent for all later changes. What
        // was already written stays in the node.
        allowCallOnItemNodeChanged = true;
        throw;
    }
    allowCallOnItemNodeChanged = true;
    OnItemNodeChanged(itemNode);
}

void GameItemDataHandler::ExportNodeToData(const SGNode& itemNode, GameItemData& data)
{
    // The id that data brings along decides how the node is read, so the caller must set it first.
    // For a singleton the key is the id; for others the key is the nftId and the id is a field.
    if (GameItemTable::IsSingleton(data.id)) {
        data.id = itemNode.Key();
    } else {
        data.nftId = itemNode.Key();
        data.id = itemNode[Field::id].GetString();
    }
    ExportAmountNodeToData(itemNode[Field::amount], data);
    ExecuteExportNodeToData(itemNode, data);
}

void GameItemDataHandler::ExportDataToJsonObj(const GameItemData& data, SaveJson& jsonObj)
{
    jsonObj.Set(Field::id, SaveJson(data.id));
    jsonObj.Set(Field::amount, AmountStorage::ToJson(data.Amount()));
    if (!data.nftId.empty())
        jsonObj.Set(Field::nftId, SaveJson(data.nftId));
    ExecuteExportDataToJsonObj(data, jsonObj);
}

void GameItemDataHandler::ExportJsonObjToData(const SaveJson& jsonObj, GameItemData& data)
{
    const SaveJson* id = jsonObj.Find(Field::id);
    const SaveJson* amount = jsonObj.Find(Field::amount);
    // Missing keys are accepted: the id becomes empty and the amount zero, while a missing nftId
    // leaves the one in data as it was.
    data.id = id ? id->AsText() : "";
    ExportAmountJsonObjToData(amount ? *amount : SaveJson(0.0), data);
    if (const SaveJson* nftId = jsonObj.Find(Field::nftId))
        data.nftId = nftId->AsText();
    ExecuteExportJsonObjToData(jsonObj, data);
}

GameItemDataPtr GameItemDataHandler::ExportJsonObjToData(const SaveJson& jsonObj)
{
    // The instance comes first because its amount kind decides how the JSON amount is read.
    GameItemDataPtr data = CreateDataInstance();
    ExportJsonObjToData(jsonObj, *data);
    return data;
}

GameItemDataList GameItemDataHandler::Unpack(const GameItemDataList& listData)
{
    // Opens one level only; items that come out nested stay so. The results keep the order of the
    // input.
    GameItemDataList unpacked;
    for (const GameItemDataPtr& data : listData)
        std::ranges::move(ExecuteUnpack(data), std::back_inserter(unpacked));
    return unpacked;
}

GameItemDataList GameItemDataHandler::UnpackComplete(const GameItemDataPtr& data)
{
    GameItemDataList list = ExecuteUnpack(data);
    // Repeats until no nested item is left. A box that holds a box with coins takes two rounds.
    while (std::ranges::any_of(list, [](const GameItemDataPtr& item) { return GameItemTable::IsNested(item->id); })) {
        GameItemDataList next = Unpack(list);
        // A nested item that unpacks to itself would keep the loop going forever, so a round that
        // changes nothing ends it.
        if (SameItems(next, list))
            break;
        list = std::move(next);
    }
    return list;
}

}
