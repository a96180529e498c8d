#pragma once

#include "cheats/button_cheat_base.h"

// The two switches that fade the game's interface. Each mode applies them again as it starts.
namespace bonko::inline CheatSystem {

class ButtonCheat_HideAllGameUI : public ButtonCheatLabeled {
protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

/// Spares what the modes count as essential, such as the playground's weapon bar.
class ButtonCheat_HidePartGameUI : public ButtonCheatLabeled {
protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

}
