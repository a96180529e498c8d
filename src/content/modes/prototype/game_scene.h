#pragma once

namespace bonko {
class Scene;

/// The prototype's game: weapons dropped and thrown at Bonko for coins, guns on automatic places, and a tank.
void BuildPrototypeGameScene(Scene& scene);

}
