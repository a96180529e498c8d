/*
 * Draws the missions of the day, keeps their ids, progress and reward flags in the save, and
 * decides which rewards can be claimed. A new day replaces the list, clears the state of the drawn
 * missions and switches the motors over to them. Progress has two sources: the functions ending in
 * Pure work on the stored number, while GetProgress, which the reward check uses, asks the
 * mission's motor. Setters write before they emit, so listeners read the new state.
 */
#include "data/missions/daily_mission_di.h"

#include "base/calendar.h"
#include "base/global.h"
#include "base/random.h"
#include "data/missions/daily_mission_motor.h"
#include "data/missions/daily_mission_table.h"
#include "save/save_game.h"

namespace bonko::inline DailyMissionSystem::DailyMissionDI {
namespace {

using Ids = std::vector<std::string>;

// These names are keys in the save: after a rename, values stored under the old name are no longer
// found.
constexpr const char* kLastDraw = "lastTimeResetNewDay";
constexpr const char* kFinalReward = "receivedRewardFinal";
constexpr const char* kTodaysIds = "listMissionIdInDay";
constexpr const char* kMissions = "listMissionData";
constexpr const char* kReward = "receivedReward";
constexpr const char* kProgress = "progress";

struct Events {
    Subject<> onResetNewDay;
    Subject<std::string> onProgressChanged;
    Subject<std::string> onReceivedMissionReward;
    Subject<> onReceivedFinalReward;
};

SGNode Node(const char* key)
{
    return SaveGame::Default()["dailyMission"][key];
}

// Each pick leaves the pool, so no entry is drawn twice. The result is shorter when the pool runs
// out: 3 asked from 2 gives 2.
Ids GenerateListMissionId_Random_InListAvailable(Ids available, int number)
{
    Ids picked;
    while (std::ssize(picked) < number && !available.empty()) {
        const auto pick = available.begin() + Random().Range(0, static_cast<int>(available.size()));
        picked.push_back(*pick);
        available.erase(pick);
    }
    return picked;
}

// The first pass avoids the previous list, and the second fills what is still lacking from that
// list too. With 5 wanted and 7 missions, 5 of them in the previous list, the first pass takes the
// 2 others and the second takes 3 of the 5. A table with too few missions gives a shorter list.
Ids RandomListMission(const Ids& previous)
{
    Ids drawn;
    const auto fillUpAvoiding = [&drawn](const Ids& avoided) {
        // The avoided list may be drawn itself, so the new picks are complete before drawn grows.
        const Ids more =
            GenerateListMissionId_Random_InListAvailable(DailyMissionTable::GetListRowId_Filter_IgnoreInList(avoided),
                                                         totalMissionPerDay - static_cast<int>(drawn.size()));
        drawn.insert(drawn.end(), more.begin(), more.end());
    };
    fillUpAvoiding(previous);
    fillUpAvoiding(drawn);
    return drawn;
}

void StoreAsToday(const Ids& ids)
{
    Node(kTodaysIds).DeleteAllChild();
    Node(kTodaysIds).AddChildValueRange(ids);
    for (const std::string& id : ids) {
        // A mission without stored data needs no reset, since its missing flag reads as false and
        // its missing progress as 0.
        if (const SGNode mission = Node(kMissions).TryGetChild(id)) {
            mission[kReward].SetBool(false);
            mission[kProgress].SetFloat(0);
        }
    }
}

void StopAllMotors()
{
    // Goes through the whole table rather than the stored list, which already holds the new
    // missions by the time this runs.
    for (const auto& row : DailyMissionTable::Rows()) {
        if (const auto motor = row->Motor())
            motor->StopMotor();
    }
}

void StartMotors(const Ids& ids)
{
    // A mission without a row or a motor is logged and skipped, so the others still start.
    for (const std::string& id : ids) {
        const DailyMissionRow* row = DailyMissionTable::GetRowByIdWithLog(id);
        if (row && row->Motor())
            row->Motor()->StartMotor();
        else if (row)
            Log::Error("Daily Mission Motor không tồn tại: {}", id);
    }
}

}

Subject<>& onResetNewDay()
{
    return Global<Events>().onResetNewDay;
}

Subject<std::string>& onProgressChanged()
{
    return Global<Events>().onProgressChanged;
}

Subject<std::string>& onReceivedMissionReward()
{
    return Global<Events>().onReceivedMissionReward;
}

Subject<>& onReceivedFinalReward()
{
    return Global<Events>().onReceivedFinalReward;
}

DateTime LastTimeResetNewDay()
{
    return Node(kLastDraw).GetDateTime();
}

void ResetIfNewDay()
{
    // Only dates count: a draw at 23:59 is replaced at 00:01. A clock set back to an earlier day
    // draws nothing.
    if (Calendar::Today() > LastTimeResetNewDay().date())
        ResetNewDay();
}

void ResetNewDay()
{
    Node(kLastDraw).SetDateTime(Calendar::Now());
    Node(kFinalReward).SetBool(false);
    // The stored list still holds the previous missions here, so it must be read before
    // StoreAsToday overwrites it.
    const Ids ids = RandomListMission(GetListMissionToday());
    StoreAsToday(ids);
    // Stopping comes before starting, or a mission drawn again would be stopped right after its
    // start.
    StopAllMotors();
    StartMotors(ids);
    onResetNewDay().Emit();
}

void StartDailyMissionMotorToday()
{
    Log::Info("Start daily mission motor today");
    // Picks up the stored list as it stands, with progress and reward flags kept.
    StartMotors(GetListMissionToday());
}

Ids GetListMissionToday()
{
    Ids ids;
    for (const SGNode& id : Node(kTodaysIds))
        ids.push_back(id.GetString());
    return ids;
}

bool IsInListMissionIdInDay(std::string_view dailyMissionId)
{
    return Node(kTodaysIds).HasChildValue(std::string(dailyMissionId));
}

bool IsReceivedMissionReward(std::string_view dailyMissionId)
{
    const SGNode received = Node(kMissions).TryGetChild({dailyMissionId, kReward});
    return received && received.GetBool();
}

void SetReceivedMissionReward(std::string_view dailyMissionId, bool receivedReward)
{
    Node(kMissions)[dailyMissionId][kReward].SetBool(receivedReward);
    // Clearing the flag is silent; only a received reward is announced.
    if (receivedReward)
        onReceivedMissionReward().Emit(std::string(dailyMissionId));
}

bool CanReceiveMissionReward(std::string_view missionId)
{
    if (IsReceivedMissionReward(missionId))
        return false;
    const float progress = GetProgress(missionId);
    // Zero progress never qualifies, even for a request of 0. GetProgress also gives 0 when there
    // is no motor, so such a mission cannot be claimed.
    return progress != 0 && progress >= static_cast<float>(DailyMissionTable::GetRequest(missionId));
}

bool HasAnyMissionRewardCanReceive()
{
    return std::ranges::any_of(GetListMissionToday(), CanReceiveMissionReward);
}

int CountMissionRewardReceivedToday()
{
    // Goes by today's list, so flags left in the save by missions of other days do not count
    // towards the final reward.
    return static_cast<int>(std::ranges::count_if(GetListMissionToday(), IsReceivedMissionReward));
}

bool IsReceivedFinalReward()
{
    return Node(kFinalReward).GetBool();
}

void SetReceivedFinalReward(bool value)
{
    Node(kFinalReward).SetBool(value);
    if (value)
        onReceivedFinalReward().Emit();
}

bool CanReceiveFinalReward()
{
    return enableFinalReward && !IsReceivedFinalReward() && CountMissionRewardReceivedToday() >= requestFinalMission;
}

float GetProgressPure(std::string_view dailyMissionId)
{
    const SGNode progress = Node(kMissions).TryGetChild({dailyMissionId, kProgress});
    return progress ? progress.GetFloat() : 0;
}

void SetProgressPure(std::string_view dailyMissionId, float progress)
{
    Node(kMissions)[dailyMissionId][kProgress].SetFloat(progress);
    onProgressChanged().Emit(std::string(dailyMissionId));
}

void PlusProgressPure(std::string_view dailyMissionId, float progress)
{
    // Goes through the setter, so each addition is announced as well.
    SetProgressPure(dailyMissionId, GetProgressPure(dailyMissionId) + progress);
}

float GetProgress(std::string_view dailyMissionId)
{
    // Fractions are cut, not rounded: a motor that reports 4.9 gives 4, which does not meet a
    // request of 5.
    if (const auto motor = DailyMissionTable::GetMotor(dailyMissionId))
        return std::trunc(motor->GetProgress());
    Log::Error("DailyMissionDI.GetProgress: Motor is null: {}", dailyMissionId);
    return 0;
}

}
