#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace bonko {
class Object;
}

namespace bonko::TubeRace {

class Finish;
class GameCanvasControl;
class PathFollower;
class PathFollowerBase;
class Player;

/// What the race canvas reads from the scene.
struct RaceHudParts {
    /// The player's first.
    std::vector<Ref<PathFollowerBase>> vehicles;
    Ref<PathFollower> player;
    Ref<Player> steering;
    Ref<Finish> finish;
};

/// Builds the canvas under `root`: the level, the player's place, the progress bar, the tap line and hand, the
/// countdown, the riders' place tags, and the three result screens behind the game-over panel.
GameCanvasControl& BuildRaceCanvas(Object& root, const RaceHudParts& parts);

}
