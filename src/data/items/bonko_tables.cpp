/*
 * Parses the rows of the food and stat tables and looks up single fields of a food by its id.
 */
#include "data/items/bonko_tables.h"

#include "data/items/required_row.h"

namespace bonko::inline GameDataTable {

BonkoFoodRow BonkoFoodTable::ReadRow(const Json& json)
{
    json.AllowOnly({"id", "name", "price", "point"});
    // The values follow the field order of BonkoFoodRow. Price and point are both int, so swapping
    // them would still compile.
    return {json["id"].As<std::string>(), json["name"].As<std::string>(), json["price"].As<int>(),
            json["point"].As<int>()};
}

std::string BonkoFoodTable::GetName(std::string_view id)
{
    return RequiredRow<BonkoFoodTable>(id).name;
}

int BonkoFoodTable::GetPrice(std::string_view id)
{
    return RequiredRow<BonkoFoodTable>(id).price;
}

int BonkoFoodTable::GetPoint(std::string_view id)
{
    return RequiredRow<BonkoFoodTable>(id).point;
}

BonkoStatRow BonkoStatTable::ReadRow(const Json& json)
{
    json.AllowOnly({"id"});
    return {json["id"].As<std::string>()};
}

}
