/*
 * Flips a flag on a tap while the control is interactable, shows it through the checkmark and
 * raises the event when SetOn changes it.
 */
#include "engine/gui/controls/toggle.h"

#include "engine/core/object.h"

namespace bonko {

void Toggle::SetOn(bool value)
{
    if (value == on)
        return;
    SetOnSilently(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetOnSilently(bool value)
{
    on = value;
    if (checkmark)
        checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!on);
}

void Toggle::OnEnable()
{
    Control::OnEnable();
    SetOnSilently(on);
}

}
