#pragma once

namespace bonko {
class Scene;
}

namespace bonko::HideAndSeek {

/// The level scene of that number, from its file: the maze, its doors, coins and spawn points, its navigation and
/// its backdrop, with `LevelRoot` on its first root.
void BuildLevelScene(Scene& scene, int number);

}
