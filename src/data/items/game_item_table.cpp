/*
 * Reads item rows from JSON and answers questions about an item by its id. Lookups that need a row
 * pass through one check that turns a missing row into an exception. A row loads its icon and
 * makes its handler on first use and then keeps them, so later calls for the same id share that
 * handler.
 */
#include "data/items/game_item_table.h"

#include "data/items/game_item_data_handler.h"
#include "data/items/game_item_ids.h"
#include "engine/gui/sprite.h"

namespace bonko::inline GameItemSystem {
namespace {

const GameItemRow& Found(const GameItemRow* row, std::string_view id)
{
    if (!row)
        throw std::out_of_range(fmt::format("Cannot find GameItem row with id: {}", id));
    return *row;
}

const GameItemRow& RowWithLog(std::string_view id)
{
    return Found(GameItemTable::GetRowByIdWithLog(id), id);
}

}

std::shared_ptr<Sprite> GameItemRow::Icon() const
{
    // A load that gives null is not remembered, so the next call tries again.
    if (!iconCached) {
        const Path folder = parentLinkIcon.empty() ? defaultParentLinkIcon : parentLinkIcon;
        // A root at the front of the path is dropped: folder "/Icons/Food" with link "apple" loads
        // "Icons/Food/apple".
        iconCached = Resources::Load<Sprite>((folder / linkIcon).relative_path().string());
    }
    return iconCached;
}

GameItemDataHandler& GameItemRow::DataHandler() const
{
    if (!dataHandler)
        GenerateDataHandler();
    return *dataHandler;
}

void GameItemRow::GenerateDataHandler() const
{
    // The row gives a short name, so "ChestHandler" is looked up as "GameItemSystem.ChestHandler",
    // while the default name already has its prefix. An unregistered name throws here and leaves
    // the row without a handler.
    dataHandler = GameItemDataHandler::CreateByClassName(
        dataHandlerClass.empty() ? defaultDataHandlerClassName
                                 : fmt::format("{}.{}", defaultNameSpace, dataHandlerClass));
    // The class name alone does not tell the handler which item it serves; until this call its
    // amount type is Undefined.
    GameItemDataHandler::SetInfoToHandle(*dataHandler, amountType, id);
}

GameItemRow GameItemTable::ReadRow(const Json& json)
{
    json.AllowOnly({"id", "type", "amountType", "isSingleton", "isNested", "keyName", "parentLinkIcon", "linkIcon",
                    "dataHandlerClass"});
    GameItemRow row{.id = json["id"].As<std::string>(),
                    .isSingleton = json["isSingleton"].Or(true),
                    .isNested = json["isNested"].Or(false),
                    .keyName = json["keyName"].Or(""),
                    .parentLinkIcon = json["parentLinkIcon"].Or(""),
                    .linkIcon = json["linkIcon"].Or(""),
                    .dataHandlerClass = json["dataHandlerClass"].Or("")};
    // An absent key keeps the default of the row: Normal here, Long for the amount below.
    if (const Json type = json["type"]) {
        using enum GameItemType;
        row.type = type.AsOneOf<GameItemType>({{"Normal", Normal}, {"Money", Money}, {"Energy", Energy}});
    }
    if (const Json kind = json["amountType"]) {
        using enum AmountType;
        row.amountType = kind.AsOneOf<AmountType>({{"Long", Long}, {"Decimal", Decimal}, {"BigInt", BigInt}});
    }
    return row;
}

GameItemType GameItemTable::GetType(std::string_view id)
{
    return Found(GetRowById(id), id).type;
}

AmountType GameItemTable::GetAmountType(std::string_view id)
{
    return Found(GetRowById(id), id).amountType;
}

bool GameItemTable::IsSingleton(std::string_view id)
{
    return RowWithLog(id).isSingleton;
}

bool GameItemTable::IsNested(std::string_view id)
{
    return RowWithLog(id).isNested;
}

std::shared_ptr<Sprite> GameItemTable::GetIcon(std::string_view id)
{
    const GameItemRow* row = GetRowByIdWithLog(id);
    return row ? row->Icon() : nullptr;
}

GameItemDataHandler& GameItemTable::GetDataHandler(std::string_view id)
{
    return RowWithLog(id).DataHandler();
}

GameItemDataPtr GameItemTable::CreateDataInstance(std::string_view id)
{
    return GetDataHandler(id).CreateDataInstance();
}

GameItemDataPtr GameItemTable::CreateDataInstanceFromJson(std::string_view json)
{
    const SaveJson object = SaveJson::Parse(json);
    const SaveJson* id = object.Find(GameItemDataField::id);
    // The id is read ahead of the other fields because it picks the row, and with it the handler
    // that reads them.
    return GetDataHandler(id ? id->AsText() : "").ExportJsonObjToData(object);
}

}
