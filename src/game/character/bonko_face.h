#pragma once

#include "framework/fsm/fsm_graph.h"
#include "game/character/bonko.h"

namespace bonko::inline CharacterSystem {

/// What the mouth is doing: "idle", "open_mouth", "chew" or "refuse". The last two end by themselves.
class BonkoFace : public Component {
public:
    Ref<Bonko> character;

    /// Asking for the current state begins it again.
    void Idle() { mainGraph.SetTrigger("idle"); }
    void OpenMouth() { mainGraph.SetTrigger("open_mouth"); }
    void Chew() { mainGraph.SetTrigger("chew"); }
    void Refuse() { mainGraph.SetTrigger("refuse"); }
    /// Empty before the first frame.
    std::string_view CurrentStateName() const { return mainGraph.CurrentStateName(); }

    int executionOrder() const override { return kCharacterGraphOrder; }

private:
    void OnCreate() override { InitMainGraph(); }
    void OnFirstFrame() override { mainGraph.StartGraph(); }
    void InitMainGraph();
    void AddStates();
    BonkoAnimation& animation() const { return *character->CharacterAnimation(); }

    FsmGraph mainGraph;
    /// In scaled time.
    float timeStartChew = 0;
};

}
