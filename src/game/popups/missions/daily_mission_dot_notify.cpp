/*
 * Recomputes the dot from all the day's missions when it is enabled and after a reward is taken.
 * Progress and a new day take shorter ways: the first can only light the dot, the second only puts
 * it out.
 */
#include "game/popups/missions/daily_mission_dot_notify.h"

#include "data/missions/daily_mission_di.h"
#include "data/records/time_online_di.h"
#include "engine/core/object.h"

namespace bonko {

void DailyMissionDotNotify::OnCreate()
{
    using namespace DailyMissionDI;
    onReceivedMissionReward().SubscribeUntilDestroy([this](const std::string&) { CheckFullAndUpdateDot(); }, this);
    onReceivedFinalReward().SubscribeUntilDestroy([this] { CheckFullAndUpdateDot(); }, this);
    onProgressChanged().SubscribeUntilDestroy([this](const std::string& id) { OnProgressChanged(id); }, this);
    TimeOnlineDI::onResetDay().SubscribeUntilDestroy([this](const ResetDayData&) { dot->SetActive(false); }, this);
}

void DailyMissionDotNotify::CheckFullAndUpdateDot()
{
    dot->SetActive(DailyMissionDI::HasAnyMissionRewardCanReceive());
}

void DailyMissionDotNotify::OnProgressChanged(const std::string& missionId)
{
    // A lit dot needs no further lookup. Otherwise the mission must be on today's list and have a
    // reward to collect, so progress on others is ignored.
    if (!dot->activeSelf() && DailyMissionDI::IsInListMissionIdInDay(missionId) &&
        DailyMissionDI::CanReceiveMissionReward(missionId))
        dot->SetActive(true);
}

}
