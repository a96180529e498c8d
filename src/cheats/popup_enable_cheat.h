#pragma once

#include <string>

#include "cheats/button_cheat_base.h"

namespace bonko {
class TextField;
}

namespace bonko::inline Vorlan::inline WindowSystem {
class Window;
}

namespace bonko::inline CheatSystem {

/// Asks for the unlock code, and once it has been given leads on to the cheat window.
class PopupEnableCheat : public Component {
public:
    static constexpr std::string_view kWindowName = "popup enable cheat";

    Ref<Window> window;
    /// Masked, so that nobody reads the code over a shoulder.
    Ref<TextField> ipfPassword;
    Ref<Button> buttonEnable;
    Ref<Button> buttonOpenPopupCheat;

    /// The setting "cheatCode". Never logged.
    static std::string UnlockCode();

    void ButtonEnableCheat_OnClick();
    void ButtonOpenPopupCheat_OnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowOpenCheatButton();
};

/// The cheat window. Its buttons do the work.
class PopupCheatManager : public Component {
public:
    static constexpr std::string_view kWindowName = "popup cheat";

    Ref<Window> window;
};

/// Opens the cheat window from somewhere else, such as the in-game overlay.
class ButtonOpenPopupCheat : public ButtonCheatBase {
protected:
    void Button_OnClick() override;
};

}
