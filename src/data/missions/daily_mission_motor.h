#pragma once

#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "reactive/disposable.h"

namespace bonko::inline DailyMissionSystem {

/// Counts one mission's progress from the game's events, while that mission is one of the day's. It is an asset,
/// `{"kind": "BonkoEat"}`, and remembers its mission, so no two missions may share one.
class DailyMissionMotor {
public:
    static constexpr std::string_view kExtension = ".motor.json";
    static std::shared_ptr<DailyMissionMotor> Load(const AssetFile& file);

    virtual ~DailyMissionMotor() { disposables.Dispose(); }

    std::string missionId = "daily_";

    /// Each does nothing when the motor is in that state already.
    void StartMotor();
    void StopMotor();

    virtual float GetProgress() const;
    virtual void PlusProgress(float progress);

protected:
    virtual void ExecuteStartMotor() = 0;
    virtual void ExecuteStopMotor() { disposables.Dispose(); }

    Disposables disposables;

private:
    bool HasMission() const;

    bool started = false;
};

/// Counts meals.
class BonkoEat : public DailyMissionMotor {
    void ExecuteStartMotor() override;
};

/// Counts games picked in the selector.
class PlayMiniGame : public DailyMissionMotor {
    void ExecuteStartMotor() override;
};

/// Counts each time one stat arrives at 100.
class ReachMaxBonkoStat : public DailyMissionMotor {
public:
    explicit ReachMaxBonkoStat(std::string statId) : statId(std::move(statId)) {}

    const std::string statId;

private:
    void ExecuteStartMotor() override;
};

}
