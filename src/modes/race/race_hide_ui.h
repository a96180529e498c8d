#pragma once

/// What the developer menu's two hide switches do in the race. Both fade the mode's "UI".
namespace bonko::inline GameModeSystem::inline RaceSystem {

void Update_HideAllUI_RaceMode();
void Update_HidePartUI_RaceMode();

}
