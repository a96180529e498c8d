#pragma once

#include "game/home/game_mode.h"

namespace bonko {

class Button;
class ButtonOnOffBonkoVoiceParody;
class GroupButtonBonkoStat;
class PopupBonkoDieManager;

inline namespace BonkoRoomSystem {
class BonkoRoomManager;
}

inline namespace CharacterSystem {
class Bonko;
}

/// Runs the home: moves between the rooms, and carries the character through poison, death, revival and healing.
/// It is the only writer of the saved dead and devil flags. Its object's child "UI" holds the home's interface.
class TalkingMode : public GameMode {
public:
    Ref<Bonko> bonko;
    /// Holds every way out of the kitchen, and is hidden while he is dead.
    Ref<Object> alwaysUI;
    Ref<PopupBonkoDieManager> popupBonkoDie;
    Ref<GroupButtonBonkoStat> groupButtonStat;
    Ref<BonkoRoomManager> roomManager;
    Ref<Button> buttonPrevRoom;
    Ref<Button> buttonNextRoom;
    Ref<Button> buttonTortureMode;
    Ref<ButtonOnOffBonkoVoiceParody> buttonOnOffBonkoVoiceParody;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void SetupUiForBonkoDie();
    void ApplyCheat();

    void GroupButtonStat_OnSelected(const std::string& statId);
    void ButtonPrevRoom_OnClick();
    void ButtonNextRoom_OnClick();
    void ButtonTorture_OnClick();
    void AfterSteppingRoom();

    void OnBonkoEatPoison();
    void OnBonkoDieCompleted();
    Routine OfferRevival();
    void OnWantReviveBonko();
    void OnBonkoRevertDieCompleted();
    void OnBonkoHealing();
};

}
