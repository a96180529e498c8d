/*
 * Connects a button's taps to the action of the derived cheat and writes the caption that the
 * cheat supplies.
 */
#include "cheats/button_cheat_base.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"

namespace bonko::inline CheatSystem {

void ButtonCheatBase::OnCreate()
{
    if (!button)
        button = object().Get<Button>();
    // With no button set or found, the cheat stays without a tap handler.
    if (button)
        button->onClick.Add(this, [this] { Button_OnClick(); });
}

void ButtonCheatLabeled::RefreshLabel()
{
    if (textButton)
        textButton->SetText(Caption());
}

}
