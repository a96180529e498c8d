#pragma once

#include "modes/tube_race/singleton.h"

namespace bonko::TubeRace {

/// Loads the saved level's scene by its build index, at once and without the transition window.
class LevelLoader : public Singleton<LevelLoader> {
public:
    static constexpr const char* kTypeName = "TubeRace.LevelLoader";

    /// Loads the level scene as soon as the loader is enabled.
    bool isInitScene = false;
    /// The leading level scenes left out once the levels cycle past the last one.
    int initialLevels = 1;

    void LoadLevel();
    /// The build index of the saved level. A saved level below 1 is stored as 1.
    int Actual_Level_Index();
    /// Saves the active scene's build index as the level, for playing a level scene straight away.
    int SetLevelIndexForDirectPlay();
    void LevelCompleted();

protected:
    void OnEnable() override;
};

}
