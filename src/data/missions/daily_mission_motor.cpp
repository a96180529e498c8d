/*
 * Turns game events into mission progress. A motor is built from its asset according to the kind
 * named there, gets its mission's id from the table row that loads it, and once started listens to
 * one event stream. A matching event adds 1 to the progress that DailyMissionDI stores under that
 * id, so the id has to be set before the motor starts.
 */
#include "data/missions/daily_mission_motor.h"

#include "base/log.h"
#include "data/missions/daily_mission_di.h"
#include "data/records/bonko_di.h"
#include "framework/streams/global_stream.h"

namespace bonko::inline DailyMissionSystem {
namespace {

using MotorPtr = std::shared_ptr<DailyMissionMotor>;

template <class Motor>
MotorPtr ReadPlainMotor(const Json& json)
{
    json.AllowOnly({"kind"});
    return std::make_shared<Motor>();
}

MotorPtr ReadStatMotor(const Json& json)
{
    json.AllowOnly({"kind", "statId"});
    return std::make_shared<ReachMaxBonkoStat>(json["statId"].As<std::string>());
}

}

MotorPtr DailyMissionMotor::Load(const AssetFile& file)
{
    const Json json = file.ReadJson();
    const auto read = json["kind"].AsOneOf<MotorPtr (*)(const Json&)>({
        {"BonkoEat", ReadPlainMotor<BonkoEat>},
        {"PlayMiniGame", ReadPlainMotor<PlayMiniGame>},
        {"ReachMaxBonkoStat", ReadStatMotor},
    });
    return read(json);
}

void DailyMissionMotor::StartMotor()
{
    // The flag changes hands before the hook runs, so a repeated start adds no second
    // subscription, which would count each event twice.
    if (!std::exchange(started, true))
        ExecuteStartMotor();
}

void DailyMissionMotor::StopMotor()
{
    if (std::exchange(started, false))
        ExecuteStopMotor();
}

bool DailyMissionMotor::HasMission() const
{
    if (missionId.empty())
        Log::Error("DailyMission Motor MissionId cannot empty!");
    return !missionId.empty();
}

float DailyMissionMotor::GetProgress() const
{
    return HasMission() ? DailyMissionDI::GetProgressPure(missionId) : 0;
}

void DailyMissionMotor::PlusProgress(float progress)
{
    if (HasMission())
        DailyMissionDI::PlusProgressPure(missionId, progress);
}

void BonkoEat::ExecuteStartMotor()
{
    // The callback holds a bare pointer to the motor, so the subscription is kept in disposables,
    // which the destructor ends.
    GlobalStream::GamePlay::OnBonkoEat().Subscribe([this](const std::string&) { PlusProgress(1); }).AddTo(disposables);
}

void PlayMiniGame::ExecuteStartMotor()
{
    GlobalStream::GamePlay::OnClickPlayMiniGame().Subscribe([this] { PlusProgress(1); }).AddTo(disposables);
}

void ReachMaxBonkoStat::ExecuteStartMotor()
{
    const auto countIfFull = [this](const std::string& changedStat) {
        // The stat's event comes only when its value changes, so going from 90 to 100 counts once,
        // while raising it again at 100 counts nothing.
        if (changedStat == statId && Approximately(BonkoDI::GetStatProgress(statId), 1))
            PlusProgress(1);
    };
    BonkoDI::OnStatValueChanged().Subscribe(countIfFull).AddTo(disposables);
}

}
