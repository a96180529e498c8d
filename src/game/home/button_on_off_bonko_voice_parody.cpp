/*
 * Switches the character's voice parody from one button, with a routine that asks for the
 * microphone permission if it is not held yet. The click does not touch the two icons: each update
 * copies the voice's actual state to them, so they stay right whoever changes it.
 */
#include "game/home/button_on_off_bonko_voice_parody.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/platform/permissions.h"
#include "game/character/bonko.h"
#include "game/character/bonko_voice_parody.h"

namespace bonko {

bool ButtonOnOffBonkoVoiceParody::HasMicrophonePermission()
{
    return Permissions::Has(Permissions::kMicrophone);
}

void ButtonOnOffBonkoVoiceParody::CheckPermissionAndTurnOn()
{
    request = StartRoutine(AskAndTurnOn());
}

void ButtonOnOffBonkoVoiceParody::OnCreate()
{
    button->onClick.Add(this, &ButtonOnOffBonkoVoiceParody::Button_OnClick);
}

void ButtonOnOffBonkoVoiceParody::OnFirstFrame()
{
    // Does not ask at the start; without the permission the voice is left alone.
    if (HasMicrophonePermission())
        voice().TurnOn();
}

void ButtonOnOffBonkoVoiceParody::OnUpdate()
{
    if (!character)
        return;
    onUI->SetActive(voice().IsTurnOn());
    offUI->SetActive(!voice().IsTurnOn());
}

void ButtonOnOffBonkoVoiceParody::Button_OnClick()
{
    // Taps are dropped while a request is open, so they cannot start a second one.
    if (isRequestingMicrophonePermission())
        return;
    if (voice().IsTurnOn())
        voice().TurnOff();
    else
        CheckPermissionAndTurnOn();
}

Routine ButtonOnOffBonkoVoiceParody::AskAndTurnOn()
{
    if (!HasMicrophonePermission())
        co_await Permissions::Request(Permissions::kMicrophone);
    // The permission itself is read again, not the result of the request. A refusal leaves the
    // voice as it was.
    if (HasMicrophonePermission())
        voice().TurnOn();
    else
        Log::Error("Has no microphone permission");
}

// Needs a character to be set; OnUpdate is the one caller that checks.
BonkoVoiceParody& ButtonOnOffBonkoVoiceParody::voice() const
{
    return *character->CharacterVoiceParody();
}

}
