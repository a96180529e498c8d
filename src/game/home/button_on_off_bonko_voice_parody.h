#pragma once

#include "engine/core/component.h"

namespace bonko {

class Button;

inline namespace CharacterSystem {
class Bonko;
class BonkoVoiceParody;
}

/// The home's microphone switch. Turning it on asks for the permission first; once that is held it starts on.
class ButtonOnOffBonkoVoiceParody : public Component {
public:
    Ref<Button> button;
    Ref<Object> offUI;
    Ref<Object> onUI;
    Ref<Bonko> character;

    void SetCharacter(Ref<Bonko> newCharacter) { character = newCharacter; }
    void CheckPermissionAndTurnOn();
    static bool HasMicrophonePermission();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Button_OnClick();
    Routine AskAndTurnOn();
    BonkoVoiceParody& voice() const;
    bool isRequestingMicrophonePermission() const { return request.running(); }

    RoutineHandle request;
};

}
