/*
 * Registers the body's state graph, and offers a shortcut to death that flags the "die" script
 * before firing the ordinary trigger.
 */
#include "game/character/bonko_base_action.h"

#include "framework/fsm/component_script_state.h"
#include "framework/fsm/fsm_center.h"
#include "game/character/bonko_die.h"

namespace bonko::inline CharacterSystem {

void BonkoBaseAction::OnCreate()
{
    FsmCenter::RegisterFsmGraph(*this, mainGraph, true, true, true, true);
}

void BonkoBaseAction::DieImmediateNoAnim()
{
    // The flag goes up before the trigger because BonkoDie reads it on entry.
    if (const auto state = mainGraph.GetState<ComponentScriptState>("die"))
        state->GetBehaviour<BonkoDie>()->needDieImmediateNoAnim = true;
    Die();
}

}
