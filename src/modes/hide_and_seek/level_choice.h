#pragma once

namespace bonko::HideAndSeek {

/// The level scene that a saved level plays: its own up to the last scene, beyond that a random one that is
/// never the scene played just before. `lastLevelLoaded` is −1 before the first choice since the start.
int ChooseLevelScene(int level, int& lastLevelLoaded);

}
