#pragma once

namespace bonko::LazyJump {

class GameManager;

/// The day label, the replay and home buttons, the lobby, the tutorial hand and the two result screens.
void BuildHud(GameManager& manager);

}
