#pragma once

namespace bonko::HideAndSeek {

class GameView;

/// The menu, the match HUD, the row of caught units and the end screen, under the mode's root.
void BuildHud(GameView& view);

}
