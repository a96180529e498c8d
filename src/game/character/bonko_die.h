#pragma once

#include "game/character/bonko.h"
#include "game/character/bonko_state_behaviour.h"

namespace bonko::inline CharacterSystem {

/// The script of the base action "die": he convulses, bursts, and lies in pieces until he is revived.
class BonkoDie : public BonkoStateBehaviour<Bonko> {
public:
    /// Makes the next entry skip to the pieces.
    bool needDieImmediateNoAnim = false;

    void OnStateEnter() override;

private:
    Routine Die();
    /// Swaps the body for its pieces, that far into their flight.
    void Burst(float normalizedTime);
};

}
