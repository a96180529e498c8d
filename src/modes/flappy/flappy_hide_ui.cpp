/*
 * Passes the current value of each hide switch to the shared fade, instantiated for this mode.
 */
#include "modes/flappy/flappy_hide_ui.h"

#include "modes/common/mode_ui.h"
#include "modes/flappy/flappy_bird_mode.h"

namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {

void Update_HideAllUI_FlappyBirdMode()
{
    FadeModeUI<FlappyBirdMode>(CheatDI::hideAllGameUI());
}

void Update_HidePartUI_FlappyBirdMode()
{
    FadeModeUI<FlappyBirdMode>(CheatDI::hidePartGameUI());
}

}
