/*
 * Reads enemy rows from JSON and runs a small demonstration, which logs the type of one row, then
 * patches in another and looks that up as well.
 */
#include "framework/samples/enemy_table.h"

namespace bonko::inline Vorlan::inline DataTableSystem::Sample {
namespace {

void LogTypeOf(std::string_view id)
{
    // A missing row gives null, and no type is logged.
    if (const EnemyRow* row = EnemyTable::GetRowByIdWithLog(id))
        Log::Info("{}", row->type == EnemyType::Boss ? "Boss" : "Monster");
}

}

EnemyRow EnemyTable::ReadRow(const Json& json)
{
    json.AllowOnly({"id", "type", "powerLevel", "range", "listReward", "des1", "des2"});
    // Power and range bounds fall back to 0 and the descriptions to empty text; id and type have
    // no fallback.
    return {.id = json["id"].As<std::string>(),
            .type = json["type"].AsOneOf<EnemyType>({{"Monster", EnemyType::Monster}, {"Boss", EnemyType::Boss}}),
            .powerLevel = json["powerLevel"].Or(0),
            .range = {json["range"]["min"].Or(0.0f), json["range"]["max"].Or(0.0f)},
            .listReward = json["listReward"].AsList<std::string>(),
            .des1 = json["des1"].Or(""),
            .des2 = json["des2"].Or("")};
}

void DataTableSystemTest::OnFirstFrame()
{
    LogTypeOf("enemy_1");
    // Only the id is given, so the type keeps its default, Monster.
    EnemyTable::PatchTable_AddRow({.id = "enemy_3"});
    LogTypeOf("enemy_3");
}

}
