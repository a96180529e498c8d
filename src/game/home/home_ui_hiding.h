#pragma once

// What the cheat switches fade in the home. Both do nothing in any other scene.
namespace bonko {

/// The home's own interface and that of every room.
void Update_HideAllUI_TalkingMode();
/// The home's own interface only.
void Update_HidePartUI_TalkingMode();

}
