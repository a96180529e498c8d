#pragma once

#include "framework/tables/so_table_one_id.h"

namespace bonko::inline GameDataTable {

struct BonkoFoodRow {
    std::string id;
    std::string name;
    /// In coins.
    int price = 0;
    /// What a meal adds to the "eat" stat.
    int point = 0;
};

class BonkoFoodTable : public SoTableOneId<BonkoFoodTable, BonkoFoodRow, std::string> {
public:
    static constexpr std::string_view InstancePath = "Database/Bonko Food";
    static BonkoFoodRow ReadRow(const Json& json);
    static std::string GetRowId(const BonkoFoodRow& row) { return row.id; }

    /// These throw for an unknown id.
    static std::string GetName(std::string_view id);
    static int GetPrice(std::string_view id);
    static int GetPoint(std::string_view id);
};

struct BonkoStatRow {
    std::string id;
};

/// The stats that exist, in the order in which they decay.
class BonkoStatTable : public SoTableOneId<BonkoStatTable, BonkoStatRow, std::string> {
public:
    static constexpr std::string_view InstancePath = "Database/Bonko Stat";
    static BonkoStatRow ReadRow(const Json& json);
    static std::string GetRowId(const BonkoStatRow& row) { return row.id; }
};

}
