#include "game/character/bonko_rest_states.h"

#include "engine/particles/particle_system.h"
#include "game/character/bonko_animation.h"

namespace bonko::inline CharacterSystem {

void BonkoIdle::OnStateEnter()
{
    Owner()->CharacterAnimation()->Idle();
}

void BonkoSleep::OnStateEnter()
{
    Owner()->CharacterAnimation()->Sleep();
}

void BonkoSleep::OnStateExit()
{
    // Awake, he has stopped dreaming: a Z that drifted on would hang over him, or follow him to another room. A scene
    // that goes may have taken the effect first.
    if (dreamVfx)
        dreamVfx->StopAndClear();
}

}
