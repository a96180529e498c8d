#include "modes/hide_and_seek/level_choice.h"

#include "base/random.h"
#include "modes/hide_and_seek/progress.h"

namespace bonko::HideAndSeek {

int ChooseLevelScene(int level, int& lastLevelLoaded)
{
    int scene = level;
    if (level > HideAndSeekDI::MAX_LEVEL) {
        do
            scene = Random().Range(1, HideAndSeekDI::MAX_LEVEL + 1);
        while (scene == lastLevelLoaded);
    }
    lastLevelLoaded = scene;
    return scene;
}

}
