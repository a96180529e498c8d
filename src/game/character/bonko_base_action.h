#pragma once

#include "framework/fsm/fsm_graph.h"
#include "game/character/bonko.h"

namespace bonko::inline CharacterSystem {

/// What the whole body is doing: "idle", "sleep", "die", "revert_die" or "healing".
class BonkoBaseAction : public Component {
public:
    /// Filled in by whoever builds the character: a script state of each name, reached by a trigger of that name.
    FsmGraph mainGraph;
    Ref<Bonko> character;

    void SetCharacter(Ref<Bonko> newCharacter) { character = newCharacter; }

    void Idle() { mainGraph.SetTrigger("idle"); }
    void Sleep() { mainGraph.SetTrigger("sleep"); }
    void Die() { mainGraph.SetTrigger("die"); }
    void RevertDie() { mainGraph.SetTrigger("revert_die"); }
    void Healing() { mainGraph.SetTrigger("healing"); }
    void DieImmediateNoAnim();
    /// Empty before the first frame.
    std::string_view CurrentStateName() const { return mainGraph.CurrentStateName(); }

    int executionOrder() const override { return kCharacterGraphOrder; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { mainGraph.StartGraph(); }
};

}
