#pragma once

/// What the developer menu's two hide switches do in the flappy flight. Both fade the mode's "UI".
namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {

void Update_HideAllUI_FlappyBirdMode();
void Update_HidePartUI_FlappyBirdMode();

}
