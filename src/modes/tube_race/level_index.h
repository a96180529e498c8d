#pragma once

#include <optional>
#include <string_view>

// The level scenes' own loader and debug panel, apart from the scene: which build index a saved level maps onto, and
// which typed level the debug panel may store.
namespace bonko::TubeRace {

/// The build index of the saved level `current`, with `scenesInBuild` scenes of which the first is not a level. Past
/// the last level scene the levels cycle, leaving out the first `initialLevels`. A level below 1 reads as 1.
int ActualLevelIndex(int current, int scenesInBuild, int initialLevels);

/// The level the debug panel's Load button stores: none unless debugging is permitted and the text is a whole number
/// of 1 or more, so that no typed number can shut the player out of the mode.
std::optional<int> DebugLevelToLoad(bool permitDebugging, std::string_view text);

}
