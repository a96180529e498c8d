/*
 * Connects the saved level to the scene list: the saved number is mapped to a build index, and
 * that scene is loaded.
 */
#include "modes/tube_race/level_loader.h"

#include "game/levels/level_loaders.h"
#include "modes/tube_race/level_index.h"

namespace bonko::TubeRace {

void LevelLoader::LoadLevel()
{
    Scenes::Load(Actual_Level_Index());
}

int LevelLoader::Actual_Level_Index()
{
    const int current = TubeRaceDI::CurrentLevel();
    const int index = ActualLevelIndex(current, int(Scenes::registeredNames().size()), initialLevels);
    // A level past the last scene stays saved as it is, since storing the mapped index would
    // restart the count and break the cycle.
    if (current < 1)
        TubeRaceDI::SetCurrentLevel(index);
    return index;
}

int LevelLoader::SetLevelIndexForDirectPlay()
{
    isInitScene = true;
    const int index = Scenes::active().buildIndex;
    TubeRaceDI::SetCurrentLevel(index);
    return index;
}

void LevelLoader::LevelCompleted()
{
    TubeRaceDI::IncreaseCurrentLevel();
}

void LevelLoader::OnEnable()
{
    if (isInitScene)
        LoadLevel();
}

}
