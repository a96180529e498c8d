/*
 * Passes a click to the listeners only while the control is interactable.
 */
#include "engine/gui/controls/button.h"

namespace bonko {

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        onClick.Invoke();
}

}
