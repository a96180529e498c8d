/*
 * Reads the level rows from JSON and finds the row for a level, with the last row as the fallback.
 */
#include "modes/green_red_light/level_table.h"

#include <stdexcept>
#include <string>

namespace bonko::SquidGame {

GreenRedLightLevelRow GreenRedLightLevelTable::ReadRow(const Json& json)
{
    json.AllowOnly({"level", "distance", "seconds"});
    return {json["level"].As<int>(), json["distance"].As<float>(), json["seconds"].As<int>()};
}

const GreenRedLightLevelRow& GreenRedLightLevelTable::RowOfLevel(int level)
{
    if (const GreenRedLightLevelRow* row = GetRowById(level))
        return *row;
    const RowList& rows = Rows();
    if (rows.empty())
        throw std::out_of_range(std::string(InstancePath) + " has no rows");
    // With ten rows numbered from 1, level 14 plays the tenth. A number missing inside the table
    // ends up here too.
    return *rows.back();
}

}
