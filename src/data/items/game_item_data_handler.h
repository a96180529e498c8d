#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/items/game_item_data.h"
#include "save/json/save_json.h"
#include "save/sg_node.h"

namespace bonko::inline GameItemSystem {

using GameItemDataPtr = std::shared_ptr<GameItemData>;
using GameItemDataList = std::vector<GameItemDataPtr>;

enum class ExportAmountDataToNodeMode { Override, Plus, Nothing };

/// Moves one item's amounts between instances, save nodes and JSON, and unpacks an item that stands for others.
/// Each row of the item table owns one; a row may name a registered subclass.
class GameItemDataHandler {
public:
    using Factory = std::function<std::shared_ptr<GameItemDataHandler>()>;

    virtual ~GameItemDataHandler() = default;

    /// Under its full name, such as "GameItemSystem.ChestHandler".
    static void RegisterClass(std::string fullName, Factory make);
    /// Throws when no class has that name.
    static std::shared_ptr<GameItemDataHandler> CreateByClassName(const std::string& fullName);
    static void SetInfoToHandle(GameItemDataHandler& dataHandler, AmountType amountType, std::string id);

    AmountType AmountTypeToHandle() const { return amountTypeToHandle; }
    const std::string& IdToHandle() const { return idToHandle; }

    /// Of the row's kind, with its id left for the caller to fill.
    virtual GameItemDataPtr CreateDataInstance();

    // These calculate and store in the row's kind, whatever the value's.
    void SetAmountNode(const SGNode& amountNode, const AnyAmount& value);
    void PlusAmountNode(const SGNode& amountNode, const AnyAmount& value);
    void PlusAmountNode(const SGNode& amountNode, const GameItemData& data)
    {
        PlusAmountNode(amountNode, data.Amount());
    }
    void MinusAmountNode(const SGNode& amountNode, const AnyAmount& value);
    /// A null node holds zero.
    bool IsAmountNodeGreaterOrEqual(const SGNode& amountNode, const AnyAmount& amount) const;

    // These go by the instance's kind.
    static void ExportAmountDataToNode(const GameItemData& data, const SGNode& amountNode);
    static void ExportAmountNodeToData(const SGNode& amountNode, GameItemData& data);
    static void ExportAmountDataToJsonObj(const GameItemData& data, SaveJson& amountJsonObj);
    static void ExportAmountJsonObjToData(const SaveJson& amountJsonObj, GameItemData& data);

    /// Calls `OnItemNodeChanged` once, after all its writes.
    void ExportDataToNode(const GameItemData& data, const SGNode& itemNode, ExportAmountDataToNodeMode mode);
    /// `data.id` must name the item already.
    void ExportNodeToData(const SGNode& itemNode, GameItemData& data);
    void ExportDataToJsonObj(const GameItemData& data, SaveJson& jsonObj);
    void ExportJsonObjToData(const SaveJson& jsonObj, GameItemData& data);
    GameItemDataPtr ExportJsonObjToData(const SaveJson& jsonObj);
    void ExportJsonToData(std::string_view json, GameItemData& data)
    {
        ExportJsonObjToData(SaveJson::Parse(json), data);
    }
    GameItemDataPtr ExportJsonToData(std::string_view json) { return ExportJsonObjToData(SaveJson::Parse(json)); }

    GameItemDataList Unpack(const GameItemDataPtr& data) { return ExecuteUnpack(data); }
    GameItemDataList Unpack(const GameItemDataList& listData);
    /// Unpacks until nothing nested is left, or a step changes nothing.
    GameItemDataList UnpackComplete(const GameItemDataPtr& data);

protected:
    // A subclass's own fields.
    virtual void ExecuteExportDataToNode(const GameItemData& /*data*/, const SGNode& /*itemNode*/) {}
    virtual void ExecuteExportNodeToData(const SGNode& /*itemNode*/, GameItemData& /*data*/) {}
    virtual void ExecuteExportDataToJsonObj(const GameItemData& /*data*/, SaveJson& /*jsonObj*/) {}
    virtual void ExecuteExportJsonObjToData(const SaveJson& /*jsonObj*/, GameItemData& /*data*/) {}
    /// The items that `data` stands for.
    virtual GameItemDataList ExecuteUnpack(const GameItemDataPtr& data) { return {data}; }
    virtual void OnItemNodeChanged(const SGNode& /*itemNode*/) {}

private:
    AmountType amountTypeToHandle = AmountType::Undefined;
    std::string idToHandle;
    bool allowCallOnItemNodeChanged = true;
};

}
