#pragma once

#include "framework/tables/so_table_one_id.h"
#include "game/levels/level_loaders.h"

namespace bonko::SquidGame {

inline namespace GameDataTable {

struct GreenRedLightLevelRow {
    int level = 0;
    /// How far from the finish line the player starts.
    float distance = 0;
    /// The countdown.
    int seconds = 0;
};

class GreenRedLightLevelTable : public SoTableOneId<GreenRedLightLevelTable, GreenRedLightLevelRow, int> {
public:
    static constexpr std::string_view InstancePath = "Database/Green Red Light Level";
    static GreenRedLightLevelRow ReadRow(const Json& json);
    static int GetRowId(const GreenRedLightLevelRow& row) { return row.level; }

    /// The row of that level; beyond the table, its last row. Throws for an empty table.
    static const GreenRedLightLevelRow& RowOfLevel(int level);
};

}

inline constexpr LevelSave kGreenRedLightSave{"greenRedLight"};
/// The level that the player is on, from 1 and without end; past the table it plays the last row again.
using GreenRedLightDI = LevelRecord<kGreenRedLightSave>;

}
