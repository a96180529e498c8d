/*
 * Turns the optional hide switches into canvas group alphas, and runs a mode's hooks only for
 * switches that hold a value.
 */
#include "game/cheat/cheat_utility.h"

#include "engine/gui/canvas_group.h"

namespace bonko::inline CheatSystem::CheatUtility {

void SetFadeUI(Ref<Object> object, float fade)
{
    if (object)
        object->GetOrAdd<CanvasGroup>().alpha = fade;
}

void FadeBySwitch(Ref<Object> object, std::optional<bool> hide)
{
    // Unset counts as false here and so gives alpha 1.
    SetFadeUI(object, GetNullableBoolValue(hide) ? 0 : 1);
}

void ApplyHideSwitches(void (*updateHideAllUI)(), void (*updateHidePartUI)())
{
    if (CheatDI::hideAllGameUI().has_value())
        updateHideAllUI();
    if (CheatDI::hidePartGameUI().has_value())
        updateHidePartUI();
}

}
