/*
 * Keeps the voice loop running while the player wants it and the character is free, and mirrors
 * its state in a small graph. The graph does not steer the loop: its update handlers poll
 * voiceParody and fire the triggers that follow it, and each entry starts an animation. OnUpdate
 * works the other way, stopping or restarting the loop by what the body and mouth are doing.
 */
#include "game/character/bonko_voice_parody.h"

#include "framework/fsm/action_state.h"
#include "framework/fsm/fsm_center.h"
#include "game/character/bonko_animation.h"
#include "game/character/bonko_base_action.h"
#include "game/character/bonko_face.h"
#include "game/voice/voice_parody.h"

namespace bonko::inline CharacterSystem {

void BonkoVoiceParody::TurnOn()
{
    isTurnOn = true;
    voiceParody->TurnOn();
}

void BonkoVoiceParody::TurnOff()
{
    isTurnOn = false;
    voiceParody->TurnOff();
}

void BonkoVoiceParody::OnCreate()
{
    FsmCenter::RegisterFsmGraph(*this, mainGraph, true, true);
    AddStates();
    // Talk is reached only through listen. A recording that follows playback passes through
    // no_listen, whose update then moves on to listen.
    mainGraph.AddTransition("no_listen", "listen", "listen");
    mainGraph.AddTransition("listen", "talk", "talk");
    mainGraph.AddTransition("listen", "no_listen", "no_listen");
    mainGraph.AddTransition("talk", "no_listen", "no_listen");
    mainGraph.SetEntryState("no_listen");
}

void BonkoVoiceParody::AddStates()
{
    const auto noListen = mainGraph.AddNormalState<ActionState>("no_listen");
    noListen->RegisterOnStateEnter([this] { character->CharacterAnimation()->NoListen(); });
    noListen->RegisterOnStateUpdate([this] {
        if (voiceParody->CurrentState() == VoiceParodyState::Recording)
            mainGraph.SetTrigger("listen");
    });

    const auto listen = mainGraph.AddNormalState<ActionState>("listen");
    listen->RegisterOnStateEnter([this] { character->CharacterAnimation()->Listen(); });
    listen->RegisterOnStateUpdate([this] {
        if (const VoiceParodyState state = voiceParody->CurrentState(); state != VoiceParodyState::Recording)
            mainGraph.SetTrigger(state == VoiceParodyState::Playback ? "talk" : "no_listen");
    });

    const auto talk = mainGraph.AddNormalState<ActionState>("talk");
    talk->RegisterOnStateEnter([this] { character->CharacterAnimation()->Talk(); });
    talk->RegisterOnStateUpdate([this] {
        if (voiceParody->CurrentState() != VoiceParodyState::Playback)
            mainGraph.SetTrigger("no_listen");
    });
}

void BonkoVoiceParody::OnUpdate()
{
    // Being busy wins over the player's choice but leaves isTurnOn alone. If he chews with the
    // choice on, the loop stops, and it is turned on again once the mouth leaves "chew".
    if (IsBusy())
        voiceParody->TurnOffImmediate();
    else if (isTurnOn && !voiceParody->IsRunning())
        voiceParody->TurnOn();
}

bool BonkoVoiceParody::IsBusy() const
{
    // The names must match the graphs' state names exactly. The empty name from before the first
    // frame is in neither default set, so he counts as free then.
    return listBaseActionConflictState.contains(character->CharacterBaseAction()->CurrentStateName()) ||
           listFaceConflictState.contains(character->CharacterFace()->CurrentStateName());
}

}
