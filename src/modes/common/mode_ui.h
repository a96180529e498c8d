#pragma once

#include "engine/core/scenes.h"
#include "game/cheat/cheat_utility.h"

namespace bonko::inline GameModeSystem {

/// Fades the direct child "UI" of the first active mode of that kind as a hide switch says; without one, nothing.
template <class Mode>
void FadeModeUI(std::optional<bool> hide)
{
    if (const Ref<Mode> mode = Scenes::FindComponent<Mode>())
        CheatUtility::FadeBySwitch(mode->object().FindChild("UI"), hide);
}

}
