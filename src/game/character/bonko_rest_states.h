#pragma once

#include "game/character/bonko.h"
#include "game/character/bonko_state_behaviour.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline CharacterSystem {

/// The script of the base action "idle".
class BonkoIdle : public BonkoStateBehaviour<Bonko> {
public:
    void OnStateEnter() override;
};

/// The script of the base action "sleep".
class BonkoSleep : public BonkoStateBehaviour<Bonko> {
public:
    /// What his sleeping clip sends up above his head.
    Ref<ParticleSystem> dreamVfx;

    void OnStateEnter() override;
    void OnStateExit() override;
};

}
