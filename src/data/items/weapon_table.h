#pragma once

#include "data/records/price_data.h"
#include "engine/core/prefab.h"
#include "framework/tables/so_table_one_id.h"

namespace bonko::inline GameDataTable {

struct WeaponRow {
    /// Also an id of the item table.
    std::string id;
    std::string name;
    float damage = 0;
    int rewardPerHit = 0;
    /// Whether it can join the automatic fire.
    bool hasAuto = false;
    /// The name of its prefab under "Database/Weapon/".
    std::string linkTemplate;
    std::string priceDataJson;

    mutable Prefab<> templateCached;
    mutable PriceDataPtr priceDataCached;

    float RewardPerHit() const { return static_cast<float>(rewardPerHit); }
    /// None when the descriptor names no known kind of price.
    PriceDataPtr PriceData() const;
    /// Untyped, since weapons live on a higher floor. None when it is not registered.
    Prefab<> Template() const;
};

/// The first row is the weapon that the playground starts with.
class WeaponTable : public SoTableOneId<WeaponTable, WeaponRow, std::string> {
public:
    static constexpr std::string_view InstancePath = "Database/Weapon";
    static WeaponRow ReadRow(const Json& json);
    static std::string GetRowId(const WeaponRow& row) { return row.id; }

    /// Throws for an unknown id.
    static Prefab<> GetTemplate(std::string_view id);
};

}
