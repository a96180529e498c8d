#pragma once

#include <cstdint>

#include "cheats/button_cheat_base.h"
#include "framework/streams/money_stream.h"

// The developer menu's buttons that act on the player's things and on the menu itself.
namespace bonko::inline CheatSystem {

class ButtonCheat_AddMoney : public ButtonCheatLabeled {
public:
    MoneyType moneyType = MoneyType::Coin;
    std::int64_t amount = 100000;

protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

/// Owns every weapon, and shows them at once in the playground by loading it again.
class ButtonCheat_UnlockAllWeapon : public ButtonCheatBase {
protected:
    void Button_OnClick() override;
};

/// Puts the device's push token on the clipboard. The log only says that it was there.
class ButtonCheat_GetFirebaseMessagingToken : public ButtonCheatBase {
protected:
    void Button_OnClick() override;

private:
    Routine GetToken();
};

/// Switches the in-game overlay on and off, in this scene and the next ones.
class ButtonCheat_EnableDisableCheatUiInGame : public ButtonCheatLabeled {
protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

}
