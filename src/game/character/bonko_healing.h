#pragma once

#include "game/character/bonko.h"
#include "game/character/bonko_state_behaviour.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline CharacterSystem {

/// The script of the base action "healing": the devil steams out of him while input is blocked.
class BonkoHealing : public BonkoStateBehaviour<Bonko> {
public:
    Ref<ParticleSystem> smokeVfx;
    std::shared_ptr<AudioAsset> steamSfx;

    void OnStateEnter() override;

private:
    Routine Heal();

    RoutineHandle crHealingTimeline;
};

}
