/*
 * Turns the cheats on when the typed text equals the code in the settings, and then offers the way
 * to the cheat window. The result is kept in `CheatDI::cheatEnabled`, and the open button is shown
 * or hidden from that value both when the popup is enabled and after a correct code.
 */
#include "cheats/popup_enable_cheat.h"

#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/text_field.h"
#include "game/cheat/cheat_di.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/window.h"
#include "ui/window/window_manager.h"

namespace bonko::inline CheatSystem {

std::string PopupEnableCheat::UnlockCode()
{
    return Settings::Get("cheatCode").As<std::string>();
}

void PopupEnableCheat::OnCreate()
{
    ipfPassword->masked = true;
    buttonEnable->onClick.Add(this, &PopupEnableCheat::ButtonEnableCheat_OnClick);
    buttonOpenPopupCheat->onClick.Add(this, &PopupEnableCheat::ButtonOpenPopupCheat_OnClick);
}

// Reads the switch anew each time, so a popup enabled after the cheats were turned on offers the
// button without asking for the code.
void PopupEnableCheat::OnEnable()
{
    ShowOpenCheatButton();
}

void PopupEnableCheat::ShowOpenCheatButton()
{
    buttonOpenPopupCheat->object().SetActive(CheatDI::cheatEnabled());
}

void PopupEnableCheat::ButtonEnableCheat_OnClick()
{
    // A wrong code returns before anything changes, and the typed text stays in the field.
    if (ipfPassword->text() != UnlockCode()) {
        ToastMultiple::Show("Password error!");
        return;
    }
    ipfPassword->SetText("");
    CheatDI::cheatEnabled() = true;
    ToastMultiple::Show("Enable cheat success!");
    ShowOpenCheatButton();
    // Sent after the switch is set, so a listener that reads `cheatEnabled` finds it true.
    CheatDI::onCheatStateChanged().Emit(true);
}

void PopupEnableCheat::ButtonOpenPopupCheat_OnClick()
{
    WindowManager::OpenWindow(PopupCheatManager::kWindowName);
    window->Close();
}

void ButtonOpenPopupCheat::Button_OnClick()
{
    WindowManager::OpenWindow(PopupCheatManager::kWindowName);
}

}
