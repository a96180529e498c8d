/*
 * Writes the chosen scene back to the caller's variable, so that the next choice can avoid it.
 */
#include "modes/hide_and_seek/level_choice.h"

#include "modes/hide_and_seek/progress.h"

namespace bonko::HideAndSeek {

int ChooseLevelScene(int level, int& lastLevelLoaded)
{
    lastLevelLoaded = kHideAndSeekLevels.LevelToPlay(level, lastLevelLoaded);
    return lastLevelLoaded;
}

}
