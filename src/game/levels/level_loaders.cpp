/*
 * Turns a mode's saved level into a scene to load. The saved number may run past the last scene,
 * so the level played can differ from it, and the caller keeps the returned one to avoid a repeat.
 */
#include "game/levels/level_loaders.h"

#include "base/random.h"
#include "save/save_game.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko {
namespace {

constexpr int kFirstLevel = 1;

SGNode LevelNode(const LevelSave& save)
{
    return SaveGame::Default()[save.saveKey]["currentLevel"];
}

}

std::string LevelSeries::SceneName(int level) const
{
    return fmt::format("{}{}", scenePrefix, level);
}

int LevelSave::SavedLevel() const
{
    return LevelNode(*this).GetInt(kFirstLevel);
}

void LevelSave::SaveLevel(int level) const
{
    LevelNode(*this).SetInt(level);
}

int LevelSeries::LevelToPlay(int level, int lastLoaded) const
{
    // With 15 levels, a saved 16 draws from 1 to 15 until the result differs from lastLoaded. This
    // needs a series of at least two levels, or the loop could not end.
    if (level > count) {
        do
            level = Random().Range(kFirstLevel, count + 1);
        while (level == lastLoaded);
    }
    return level;
}

int LevelSeries::LoadDueLevel(int lastLoaded) const
{
    // A level that has no scene would shut the player out of the mode for good.
    const int level = LevelToPlay(std::max(SavedLevel(), kFirstLevel), lastLoaded);
    SceneTransitioner::Default().LoadSceneAsync(SceneName(level));
    return level;
}

}
