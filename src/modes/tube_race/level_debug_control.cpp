/*
 * Handles the debug panel's two buttons, both of which do nothing unless debugging is permitted.
 */
#include "modes/tube_race/level_debug_control.h"

#include "engine/core/object.h"
#include "engine/gui/controls/text_field.h"
#include "game/levels/level_loaders.h"
#include "modes/tube_race/level_index.h"
#include "modes/tube_race/level_loader.h"

namespace bonko::TubeRace {

void LevelDebugControl::OnPanelActivateButtonPressed()
{
    if (permitDebugging && bottomPanel)
        bottomPanel->SetActive(!bottomPanel->activeSelf());
}

void LevelDebugControl::OnLevelLoadButtonPressed()
{
    const std::optional<int> level = DebugLevelToLoad(permitDebugging, levelInput ? levelInput->text() : "");
    if (!level)
        return;
    // The level has to be stored before the load, because `LoadLevel` takes no argument and works
    // from the saved level.
    TubeRaceDI::SetCurrentLevel(*level);
    Singleton<LevelLoader>::Instance().LoadLevel();
}

}
