/*
 * Counts taps on a button and asks for the unlock window once enough have come in quick
 * succession. The click handler counts and notes the time, while the update clears the count after
 * too long a pause.
 */
#include "cheats/button_open_enable_cheat.h"

#include "cheats/popup_enable_cheat.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "ui/window/window_manager.h"

namespace bonko::inline CheatSystem {

void ButtonOpenEnableCheat::OnCreate()
{
    // The button is used unchecked, so it must be set before creation.
    buttonEnableCheat->onClick.Add(this, &ButtonOpenEnableCheat::ButtonEnableCheat_OnClick);
}

void ButtonOpenEnableCheat::ButtonEnableCheat_OnClick()
{
    ++clickedButtonEnableCheat;
    lastTimeClick = Time::unscaledTime();
    // The count carries on past five, and an open window ignores being asked again.
    if (clickedButtonEnableCheat >= kTapsToOpen)
        WindowManager::OpenWindow(PopupEnableCheat::kWindowName);
}

void ButtonOpenEnableCheat::OnUpdate()
{
    // The pause is measured from the latest tap, not the first: taps at 0, 0.2, 0.4, 0.6 and 0.8
    // seconds still add up to five.
    if (Time::unscaledTime() - lastTimeClick > kMaxSecondsBetweenTaps)
        clickedButtonEnableCheat = 0;
}

}
