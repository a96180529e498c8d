#pragma once

namespace bonko {

class Scene;

/// The flapping flight: Bonko hops through endless toy pipes, seen from the side.
void BuildFlappyScene(Scene& scene);

}
