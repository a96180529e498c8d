#pragma once

namespace bonko {

/// Tells the engine of every start-up hook, prefab and scene of the game. The first scene is the one it starts in.
void RegisterContent();

}
