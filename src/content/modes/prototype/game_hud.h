#pragma once

namespace bonko {
class Object;
class Scene;
}

namespace bonko::prototype {

class NewGameManager;
class freeCoin;
class gameManage;

/// The counters, the power bar, the weapon bar and the panels of the game scene.
void BuildGameHud(Scene& scene, gameManage& game, NewGameManager& manager, freeCoin& coins);

}
