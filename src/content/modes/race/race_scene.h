#pragma once

namespace bonko {

class Scene;

/// The rocket race: Bonko on a rocket along an endless toy road.
void BuildRaceScene(Scene& scene);

}
