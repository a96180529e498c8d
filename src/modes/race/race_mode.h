#pragma once

#include "framework/pool/cell_looper.h"
#include "modes/common/endless_run_mode.h"
#include "modes/race/obstacle_spawner.h"
#include "modes/race/rocket_bonko.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

/// The rocket race: Bonko steers through endless rows of blocks, a point for each row, faster every few points.
class RaceMode : public EndlessRunMode {
public:
    Ref<RocketBonko> character;
    Ref<CellLooper> roadLooper;
    Ref<ObstacleSpawner> obstacleSpawner;
    float startSpeed = 10;
    float maxSpeed = 35;
    /// Points for each step up in speed.
    int increaseSpeedPerScore = 10;
    float amountSpeedIncrease = 1;

    RaceMode();

    /// The forward speed at that score.
    float SpeedForScore(int runScore) const;

private:
    void ResetCharacter() override;
    void ClearAndPrewarm_AllCellSpawner() override;
    void SpawnMoreAndDestroy_DependTargetPoint_AllCellSpawner() override;
    void SubscribeCharacterEvents() override;
    void UnFreezeCharacter() override;
    void OnPlayingUpdate() override;
    void PlaceForRevive() override;
    float HappyReward(int runScore) const override { return static_cast<float>(runScore / 2); }
    void ApplyCheat() override;

    void OnCharacterTrigger(const Ref<Collider>& other);
    void OnCharacterCollision();
};

/// The tag of the thin trigger behind each row.
inline constexpr std::string_view kPassObstacleTriggerTag = "Pass Obstacle Trigger";

}
