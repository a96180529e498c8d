/*
 * Hands the cheat flags for hiding all or part of the UI to `FadeModeUI` for `RaceMode`.
 */
#include "modes/race/race_hide_ui.h"

#include "modes/common/mode_ui.h"
#include "modes/race/race_mode.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

void Update_HideAllUI_RaceMode()
{
    FadeModeUI<RaceMode>(CheatDI::hideAllGameUI());
}

void Update_HidePartUI_RaceMode()
{
    FadeModeUI<RaceMode>(CheatDI::hidePartGameUI());
}

}
