/*
 * Asks the interface raycast for the topmost hit at one screen point and reports whether there is
 * one.
 */
#include "ui/input/pointer_over_ui_checker.h"

#include "engine/gui/pointer/raycast.h"
#include "engine/input/input.h"

namespace bonko::PointerOverUIChecker {

bool IsOverUI()
{
    const auto touches = Input::touches();
    return bool(GuiRaycast::Top(touches.empty() ? Input::pointerPosition() : touches.front().position));
}

}
