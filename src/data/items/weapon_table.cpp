/*
 * Reads weapon rows from JSON, and makes a row's price and prefab on first use, keeping both in
 * the row.
 */
#include "data/items/weapon_table.h"

#include "data/items/required_row.h"

namespace bonko::inline GameDataTable {

PriceDataPtr WeaponRow::PriceData() const
{
    // A descriptor of no known kind gives null, which is not remembered, so it is parsed again on
    // each call.
    if (!priceDataCached)
        priceDataCached = PriceDataParser::ParseFromJson(priceDataJson);
    return priceDataCached;
}

Prefab<> WeaponRow::Template() const
{
    if (!templateCached)
        templateCached = LoadPrefab("Database/Weapon/" + linkTemplate);
    return templateCached;
}

WeaponRow WeaponTable::ReadRow(const Json& json)
{
    json.AllowOnly({"id", "name", "damage", "rewardPerHit", "hasAuto", "linkTemplate", "priceDataJson"});
    // The descriptor may be written in place, which spares the file a string full of escaped quotes.
    const Json price = json["priceDataJson"];
    // A price written as an object is turned back into text, so PriceData has a single form to
    // parse. Only hasAuto has a fallback.
    return {.id = json["id"].As<std::string>(),
            .name = json["name"].As<std::string>(),
            .damage = json["damage"].As<float>(),
            .rewardPerHit = json["rewardPerHit"].As<int>(),
            .hasAuto = json["hasAuto"].Or(false),
            .linkTemplate = json["linkTemplate"].As<std::string>(),
            .priceDataJson = price.IsObject() ? price.Dump() : price.As<std::string>()};
}

Prefab<> WeaponTable::GetTemplate(std::string_view id)
{
    return RequiredRow<WeaponTable>(id).Template();
}

}
