#pragma once

#include <string_view>

#include "base/math.h"
#include "framework/util/one_listener.h"
#include "game/levels/level_loaders.h"

namespace bonko::HideAndSeek {

/// The level scenes, each added to the mode's scene; beyond the last a level plays a random one of them.
inline constexpr LevelSeries kHideAndSeekLevels{{"hideAndSeek"}, "HideAndSeek_Level", 14};
/// The saved progress: the level that the player is on, from 1 and without end.
using HideAndSeekDI = SeriesRecord<kHideAndSeekLevels>;

/// The level and the state of one match.
class GameModel {
public:
    /// A model of the saved level, not timed out.
    static GameModel Load();
    void Save() const;
    /// Deletes the stored setting "model" and writes the settings out.
    static void Remove();
    /// Raises `Changed`.
    void SetChanged() { Changed.Invoke(); }

    int Level = 1;
    bool IsTimeOut = false;
    /// Smallest x, smallest z, largest x, largest z of the level's navigation mesh.
    Vec4 LevelBounds{};
    OneListener<> Changed;
};

/// The level number in a level scene's name: "HideAndSeek_Level12" is 12. Throws for a name without one.
namespace GetLevelFromSceneName {
int Get(std::string_view sceneName);
}

}
