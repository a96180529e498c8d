#pragma once

#include <set>
#include <string>

#include "framework/fsm/fsm_graph.h"
#include "game/character/bonko.h"

namespace bonko::inline VoiceParodySystem {
class VoiceParody;
}

namespace bonko::inline CharacterSystem {

/// Runs the voice parody while the player wants it and the character is free, and has him listen and mime along.
class BonkoVoiceParody : public Component {
public:
    Ref<Bonko> character;
    Ref<VoiceParodySystem::VoiceParody> voiceParody;
    /// The states in which he is too busy to listen.
    std::set<std::string, std::less<>> listBaseActionConflictState{"sleep", "die", "healing"};
    std::set<std::string, std::less<>> listFaceConflictState{"chew"};

    Ref<VoiceParodySystem::VoiceParody> VoiceParody() const { return voiceParody; }

    /// The player's choice, whether or not the loop is running just now.
    bool IsTurnOn() const { return isTurnOn; }
    void TurnOn();
    void TurnOff();

    int executionOrder() const override { return kCharacterGraphOrder; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { mainGraph.StartGraph(); }
    void OnUpdate() override;
    void AddStates();
    bool IsBusy() const;

    FsmGraph mainGraph;
    bool isTurnOn = false;
};

}
