#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "reactive/subject.h"

/// The day's missions: which were drawn, how far each has got, and which rewards have been collected.
namespace bonko::inline DailyMissionSystem::DailyMissionDI {

inline constexpr int totalMissionPerDay = 10;
inline constexpr bool enableFinalReward = false;
/// Rewards to collect for the final one.
inline constexpr int requestFinalMission = 5;
inline constexpr int rewardFinalGemAmount = 20;

Subject<>& onResetNewDay();
/// These two carry the mission's id.
Subject<std::string>& onProgressChanged();
Subject<std::string>& onReceivedMissionReward();
Subject<>& onReceivedFinalReward();

DateTime LastTimeResetNewDay();
/// Draws anew when the last draw was on an earlier date.
void ResetIfNewDay();
/// Draws the day's missions, avoiding the present ones as far as the table allows, and starts their motors.
void ResetNewDay();
/// Motors live in memory, so each launch starts them again.
void StartDailyMissionMotorToday();

/// In draw order.
std::vector<std::string> GetListMissionToday();
bool IsInListMissionIdInDay(std::string_view dailyMissionId);

bool IsReceivedMissionReward(std::string_view dailyMissionId);
void SetReceivedMissionReward(std::string_view dailyMissionId, bool receivedReward);
bool CanReceiveMissionReward(std::string_view missionId);
bool HasAnyMissionRewardCanReceive();
int CountMissionRewardReceivedToday();

bool IsReceivedFinalReward();
void SetReceivedFinalReward(bool value);
/// Never, while `enableFinalReward` is off.
bool CanReceiveFinalReward();

/// The stored number, which goes on growing past the request.
float GetProgressPure(std::string_view dailyMissionId);
void SetProgressPure(std::string_view dailyMissionId, float progress);
void PlusProgressPure(std::string_view dailyMissionId, float progress);
/// What the mission's motor says, cut to a whole number.
float GetProgress(std::string_view dailyMissionId);

}
