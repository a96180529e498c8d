#pragma once

namespace bonko::LazyJump {

class GameManager;

/// The day label, the replay and home buttons, the lobby, the tutorial hand and the two result screens; in a level with
/// fires, the hint that they are to be put out, which the goal takes away once they are.
void BuildHud(GameManager& manager, bool hasFires);

}
