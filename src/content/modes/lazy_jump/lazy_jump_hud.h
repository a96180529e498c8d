#pragma once

#include "base/json.h"

namespace bonko::LazyJump {

class GameManager;

/// The day label, the replay and home buttons, the lobby with the level's goal, the tutorial hand and the two result
/// screens; in a level with fires, the hint that they are to be put out, which the goal takes away once they are.
void BuildHud(GameManager& manager, const Json& level);

}
