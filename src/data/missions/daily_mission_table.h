#pragma once

#include "framework/tables/so_table_one_id.h"

namespace bonko::inline DailyMissionSystem {

class DailyMissionMotor;

struct DailyMissionRow {
    std::string id;
    /// Its place in the popup.
    int order = 0;
    std::string description;
    /// The progress needed.
    int request = 0;
    int rewardCoinAmount = 0;
    /// The name of its own motor asset.
    std::string motor;

    mutable bool calledCacheMotor = false;
    mutable std::shared_ptr<DailyMissionMotor> motorCached;

    /// Looked for once; none, with an error, when it is missing.
    std::shared_ptr<DailyMissionMotor> Motor() const;
};

class DailyMissionTable : public SoTableOneId<DailyMissionTable, DailyMissionRow, std::string> {
public:
    static constexpr std::string_view InstancePath = "Database/Daily Mission";
    static DailyMissionRow ReadRow(const Json& json);
    static std::string GetRowId(const DailyMissionRow& row) { return row.id; }

    /// An unknown id is logged and gives none or 0.
    static std::shared_ptr<DailyMissionMotor> GetMotor(std::string_view id);
    static int GetRequest(std::string_view id);
    static int GetRewardCoinAmount(std::string_view id);
    /// In table order.
    static std::vector<std::string> GetListRowId_Filter_IgnoreInList(const std::vector<std::string>& listIgnore);
};

}
