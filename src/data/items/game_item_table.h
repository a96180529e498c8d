#pragma once

#include <memory>
#include <string>

#include "data/items/amount.h"
#include "framework/tables/so_table_one_id.h"

namespace bonko {
class Sprite;
}

namespace bonko::inline GameItemSystem {

class GameItemData;
class GameItemDataHandler;

enum class GameItemType { Null = -1, Normal, Money, Energy };

/// One thing that the player can own.
struct GameItemRow {
    static constexpr const char* defaultNameSpace = "GameItemSystem";
    static constexpr const char* defaultDataHandlerClassName = "GameItemSystem.GameItemDataHandler";
    static constexpr const char* defaultParentLinkIcon = "Database/Game Item/Icon";

    std::string id;
    GameItemType type = GameItemType::Normal;
    AmountType amountType = AmountType::Long;
    /// Held as one counter; otherwise each addition is an entry of its own.
    bool isSingleton = true;
    /// Stands for other items.
    bool isNested = false;
    std::string keyName;
    /// The icon's resource folder; empty for the default one.
    std::string parentLinkIcon;
    std::string linkIcon;
    /// The short name of a registered handler class; empty for the default one.
    std::string dataHandlerClass;

    mutable std::shared_ptr<Sprite> iconCached;
    mutable std::shared_ptr<GameItemDataHandler> dataHandler;

    std::shared_ptr<Sprite> Icon() const;
    GameItemDataHandler& DataHandler() const;

private:
    void GenerateDataHandler() const;
};

/// Declares every item. A lookup of an unknown id throws unless it says otherwise.
class GameItemTable : public SoTableOneId<GameItemTable, GameItemRow, std::string> {
public:
    static constexpr std::string_view InstancePath = "Database/Game Item";
    static GameItemRow ReadRow(const Json& json);
    static std::string GetRowId(const GameItemRow& row) { return row.id; }

    static GameItemType GetType(std::string_view id);
    static AmountType GetAmountType(std::string_view id);
    static bool IsSingleton(std::string_view id);
    static bool IsNested(std::string_view id);
    /// None, with an error in the log, for an unknown id.
    static std::shared_ptr<Sprite> GetIcon(std::string_view id);

    static GameItemDataHandler& GetDataHandler(std::string_view id);
    static std::shared_ptr<GameItemData> CreateDataInstance(std::string_view id);
    static std::shared_ptr<GameItemData> CreateDataInstanceFromJson(std::string_view json);
};

}
