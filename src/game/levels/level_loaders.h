#pragma once

#include "base/global.h"

#include <string>

// The progress of the modes that have a scene for each level. It lives below the modes because the home starts them.
namespace bonko {

/// What tells one such mode from another.
struct LevelSeries {
    /// The mode's node in the save.
    const char* saveKey;
    /// A level's scene is this followed by its number, from 1.
    const char* scenePrefix;
    int count;

    std::string SceneName(int level) const;
    int SavedLevel() const;
    void SaveLevel(int level) const;
    /// Loads the saved level; past the last, a random one other than `lastLoaded`. Gives the one that it chose.
    int LoadDueLevel(int lastLoaded) const;
};

inline constexpr LevelSeries kTubeRaceLevels{"tubeRace", "TubeRace_Level_", 15};
inline constexpr LevelSeries kLazyJumpLevels{"lazyJump", "LazyJump_Level_", 50};

/// The saved level of a series. It starts at 1 and goes on past `MAX_LEVEL`.
template <const LevelSeries& series>
struct LevelRecord {
    static constexpr int MAX_LEVEL = series.count;

    static int CurrentLevel() { return series.SavedLevel(); }
    static void SetCurrentLevel(int level) { series.SaveLevel(level); }
    static void IncreaseCurrentLevel() { SetCurrentLevel(CurrentLevel() + 1); }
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

using TubeRaceDI = LevelRecord<kTubeRaceLevels>;
using TubeRaceLevelLoader = SeriesLoader<kTubeRaceLevels>;
using LazyJumpDI = LevelRecord<kLazyJumpLevels>;
using LazyJumpLevelLoader = SeriesLoader<kLazyJumpLevels>;

}
