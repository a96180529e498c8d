#pragma once

#include "base/global.h"

#include <string>

// The progress of the modes that have levels, and the loaders of those that have a scene for each. It lives below the
// modes because the home starts them.
namespace bonko {

/// Where a mode keeps the level that the player is on.
struct LevelSave {
    /// The mode's node in the save.
    const char* saveKey;

    int SavedLevel() const;
    void SaveLevel(int level) const;
};

/// What tells one mode that has a scene for each level from another.
struct LevelSeries : LevelSave {
    /// A level's scene is this followed by its number, from 1.
    const char* scenePrefix;
    int count;

    std::string SceneName(int level) const;
    /// The level whose scene plays for that saved level: itself up to the last, past it a random one other than
    /// `lastLoaded`.
    int LevelToPlay(int level, int lastLoaded) const;
    /// Loads the saved level; past the last, a random one other than `lastLoaded`. Gives the one that it chose.
    int LoadDueLevel(int lastLoaded) const;
};

inline constexpr LevelSeries kTubeRaceLevels{{"tubeRace"}, "TubeRace_Level_", 15};
inline constexpr LevelSeries kLazyJumpLevels{{"lazyJump"}, "LazyJump_Level_", 50};

/// The saved level of a mode, a `LevelSave` or a `LevelSeries`. It starts at 1 and goes on without end.
template <const auto& levels>
struct LevelRecord {
    static int CurrentLevel() { return levels.SavedLevel(); }
    static void SetCurrentLevel(int level) { levels.SaveLevel(level); }
    static void IncreaseCurrentLevel() { SetCurrentLevel(CurrentLevel() + 1); }
};

/// The saved level of a series, which goes on past `MAX_LEVEL`.
template <const LevelSeries& series>
struct SeriesRecord : LevelRecord<series> {
    static constexpr int MAX_LEVEL = series.count;
};

/// Starts the change into the level of a series that is due.
template <const LevelSeries& series>
struct SeriesLoader {
    static void LoadCurrentLevel()
    {
        int& last = Global<SeriesLoader>().lastLevelLoaded;
        last = series.LoadDueLevel(last);
    }

    /// Never saved.
    int lastLevelLoaded = 0;
};

using TubeRaceDI = SeriesRecord<kTubeRaceLevels>;
using TubeRaceLevelLoader = SeriesLoader<kTubeRaceLevels>;
using LazyJumpDI = SeriesRecord<kLazyJumpLevels>;
using LazyJumpLevelLoader = SeriesLoader<kLazyJumpLevels>;

}
