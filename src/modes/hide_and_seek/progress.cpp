#include "modes/hide_and_seek/progress.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/platform/key_value_store.h"
#include "save/save_game.h"

namespace bonko::HideAndSeek {

namespace {

constexpr std::string_view kLevelScenePrefix = "HideAndSeek_Level";

SGNode CurrentLevelNode()
{
    return SaveGame::Default()["hideAndSeek"]["currentLevel"];
}

}

int HideAndSeekDI::CurrentLevel()
{
    return CurrentLevelNode().GetInt(1);
}

void HideAndSeekDI::IncreaseCurrentLevel()
{
    SetCurrentLevel(CurrentLevel() + 1);
}

void HideAndSeekDI::SetCurrentLevel(int level)
{
    CurrentLevelNode().SetInt(level);
}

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
    std::string digits(sceneName);
    for (size_t at; (at = digits.find(kLevelScenePrefix)) != std::string::npos;)
        digits.erase(at, kLevelScenePrefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("No level number in scene \"" + std::string(sceneName) + "\"");
    return level;
}

std::string LevelSceneName(int number)
{
    return std::string(kLevelScenePrefix) + std::to_string(number);
}

}
