#pragma once

#include <string>

#include "engine/core/scenes.h"

namespace bonko::inline Vorlan::inline SceneTransitionerSystem {

/// Moves on to another scene as soon as its own has appeared, with no transition.
class LoadingScene : public Component {
public:
    std::string mainScene;

private:
    void OnFirstFrame() override { Scenes::LoadAsync(mainScene); }
};

}
