/*
 * Carries the level number between the saved record and a match's model, and reads it out of scene
 * names. Load sets the level alone; the other fields keep their defaults.
 */
#include "modes/hide_and_seek/progress.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/platform/key_value_store.h"

namespace bonko::HideAndSeek {

GameModel GameModel::Load()
{
    GameModel model;
    model.Level = HideAndSeekDI::CurrentLevel();
    return model;
}

void GameModel::Save() const
{
    HideAndSeekDI::SetCurrentLevel(Level);
}

void GameModel::Remove()
{
    KeyValueStore::Delete("model");
    KeyValueStore::Flush();
}

int GetLevelFromSceneName::Get(std::string_view sceneName)
{
    const std::string_view prefix = kHideAndSeekLevels.scenePrefix;
    std::string digits(sceneName);
    for (size_t at; (at = digits.find(prefix)) != std::string::npos;)
        digits.erase(at, prefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole remainder has to be a number that fits an int: "12" gives 12, while "12b" stops at
    // the b and throws.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("No level number in scene \"" + std::string(sceneName) + "\"");
    return level;
}

}
