#pragma once

namespace bonko {

/// Registers the level scenes, "LazyJump_Level_1" and on, each built from its level file.
void RegisterLazyJumpScenes();

}
