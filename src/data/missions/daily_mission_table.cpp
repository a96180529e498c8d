/*
 * Reads the mission rows and answers questions about them by id. A row loads its motor asset when
 * first asked and writes its own id into it, so the motor that callers get already knows where to
 * store its progress.
 */
#include "data/missions/daily_mission_table.h"

#include "data/missions/daily_mission_motor.h"

namespace bonko::inline DailyMissionSystem {

std::shared_ptr<DailyMissionMotor> DailyMissionRow::Motor() const
{
    // The flag marks the attempt, not its success: a missing asset is looked for and logged once,
    // and later calls give null straight away.
    if (std::exchange(calledCacheMotor, true))
        return motorCached;
    const std::string path = "Database/Daily Mission/Motors/" + motor;
    motorCached = Resources::Load<DailyMissionMotor>(path);
    if (motorCached)
        motorCached->missionId = id;
    else
        Log::Error("Cannot find daily mission motor at path: {}", path);
    return motorCached;
}

DailyMissionRow DailyMissionTable::ReadRow(const Json& json)
{
    json.AllowOnly({"id", "order", "description", "request", "rewardCoinAmount", "motor"});
    return {.id = json["id"].As<std::string>(),
            .order = json["order"].As<int>(),
            .description = json["description"].As<std::string>(),
            .request = json["request"].As<int>(),
            .rewardCoinAmount = json["rewardCoinAmount"].As<int>(),
            .motor = json["motor"].As<std::string>()};
}

std::shared_ptr<DailyMissionMotor> DailyMissionTable::GetMotor(std::string_view id)
{
    const DailyMissionRow* row = GetRowByIdWithLog(id);
    return row ? row->Motor() : nullptr;
}

int DailyMissionTable::GetRequest(std::string_view id)
{
    const DailyMissionRow* row = GetRowByIdWithLog(id);
    return row ? row->request : 0;
}

int DailyMissionTable::GetRewardCoinAmount(std::string_view id)
{
    const DailyMissionRow* row = GetRowByIdWithLog(id);
    return row ? row->rewardCoinAmount : 0;
}

// Keeps the rows whose id is not in the list. An empty list gives all ids, and an ignored id that
// has no row changes nothing.
std::vector<std::string> DailyMissionTable::GetListRowId_Filter_IgnoreInList(const std::vector<std::string>& listIgnore)
{
    std::vector<std::string> ids;
    for (const auto& row : Rows()) {
        if (std::ranges::find(listIgnore, row->id) == listIgnore.end())
            ids.push_back(row->id);
    }
    return ids;
}

}
