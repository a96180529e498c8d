#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/tables/so_table_one_id.h"

namespace bonko::inline Vorlan::inline DataTableSystem::Sample {

enum class EnemyType { Monster, Boss };

struct Range {
    float min = 0;
    float max = 0;
};

struct EnemyRow {
    std::string id;
    EnemyType type = EnemyType::Monster;
    int powerLevel = 0;
    Range range;
    std::vector<std::string> listReward;
    std::string des1;
    std::string des2;
};

/// Shows all that a table has to say about itself.
class EnemyTable : public SoTableOneId<EnemyTable, EnemyRow, std::string> {
public:
    static constexpr std::string_view InstancePath = "Database/Enemy Table";
    static EnemyRow ReadRow(const Json& json);
    static std::string GetRowId(const EnemyRow& row) { return row.id; }
};

/// Looks a row up and patches one in.
class DataTableSystemTest : public Component {
    void OnFirstFrame() override;
};

}
