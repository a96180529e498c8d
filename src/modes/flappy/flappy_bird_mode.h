#pragma once

#include "engine/core/prefab.h"
#include "modes/common/endless_run_mode.h"
#include "modes/flappy/flappy_bonko.h"
#include "modes/flappy/pipe_spawner.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {

/// The flapping flight: Bonko hops through endless pipes on each tap, a point for each gap.
class FlappyBirdMode : public EndlessRunMode {
public:
    Ref<PipeSpawner> pipeSpawner;
    /// The decor strip.
    Ref<CellLooper> brickSpawner;
    Ref<FlappyBonko> character;
    /// May be none.
    Prefab<ParticleSystem> impactWallVfxTemplate;

    FlappyBirdMode();

private:
    void ResetCharacter() override;
    void ClearAndPrewarm_AllCellSpawner() override;
    void SpawnMoreAndDestroy_DependTargetPoint_AllCellSpawner() override;
    void SubscribeCharacterEvents() override;
    void UnFreezeCharacter() override;
    void OnPlayingUpdate() override;
    void PlaceForRevive() override;
    float HappyReward(int runScore) const override { return static_cast<float>(runScore); }
    void ApplyCheat() override;

    void OnCharacterTrigger(const Ref<Collider>& other);
    void OnCharacterCollision(const Collision& collision);
};

}
