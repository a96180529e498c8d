#include "game/character/bonko_rest_states.h"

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

}
