#pragma once

#include <memory>

#include "ui/audio/audio_asset.h"

namespace bonko {
class Object;
class SplinePath;
}

// The six riders: the player's vehicle and the opponents, each a root that follows the path with its `Car` first.
namespace bonko::TubeRace {

class AIPathFollower;
class PathFollower;

struct RiderStart {
    float distance;
    float deviation;
};

/// The player's root is tagged "Player" and has no collider of its own.
PathFollower& BuildPlayerRider(Object& root, SplinePath& path, RiderStart start,
                               const std::shared_ptr<AudioAsset>& impactSfx);

/// Opponent `index` rides a felt doll in its own colours.
AIPathFollower& BuildOpponentRider(Object& root, SplinePath& path, RiderStart start, int index, PathFollower& player,
                                   const std::shared_ptr<AudioAsset>& impactSfx);

}
