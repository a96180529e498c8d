#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "game/cheat/cheat_di.h"

namespace bonko::inline CheatSystem::CheatUtility {

/// Sets the alpha of the object's canvas group, which is added if need be. What is faded out still takes taps.
/// A missing object is skipped.
void SetFadeUI(Ref<Object> object, float fade);

inline bool GetNullableBoolValue(std::optional<bool> value)
{
    return value.value_or(false);
}

/// Fades an object out or in as a hide switch says: `FadeBySwitch(mode->object().FindChild("UI"), hideAllGameUI())`.
void FadeBySwitch(Ref<Object> object, std::optional<bool> hide);

/// The body of a mode's `ApplyCheat`: runs its hide-all and then its hide-part hook, each if its switch is set.
void ApplyHideSwitches(void (*updateHideAllUI)(), void (*updateHidePartUI)());

}
