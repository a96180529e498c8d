#pragma once

#include "cheats/button_cheat_base.h"

// The two switches that fade the game's interface. Each mode applies them again as it starts.
namespace bonko::inline CheatSystem {

/// The hooks are the modes' own, which they run as they start; here they are reached by scene.
class ButtonCheat_HideAllGameUI : public ButtonCheatLabeled {
public:
    static void Update_HideAllUI_TalkingMode();
    static void Update_HideAllUI_TortureMode();
    static void Update_HideAllUI_FlappyBirdMode();
    static void Update_HideAllUI_RaceMode();

protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

/// Spares what the modes count as essential, such as the playground's weapon bar.
class ButtonCheat_HidePartGameUI : public ButtonCheatLabeled {
public:
    static void Update_HidePartUI_TalkingMode();
    static void Update_HidePartUI_TortureMode();
    static void Update_HidePartUI_FlappyBirdMode();
    static void Update_HidePartUI_RaceMode();

protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

}
