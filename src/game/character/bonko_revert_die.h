#pragma once

#include "game/character/bonko.h"
#include "game/character/bonko_state_behaviour.h"

namespace bonko::inline CharacterSystem {

/// The script of the base action "revert_die": the pieces fly together, and he comes back as a devil.
class BonkoRevertDie : public BonkoStateBehaviour<Bonko> {
public:
    void OnStateEnter() override { StartRoutine(Revive()); }

private:
    Routine Revive();
    /// Flashes faster and faster, and ends red.
    Routine BlinkRed();
};

}
