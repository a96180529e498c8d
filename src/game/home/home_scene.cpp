/*
 * Asks the default transitioner to load the home scene by name.
 */
#include "game/home/home_scene.h"

#include <string>

#include "ui/scenes/scene_transitioner.h"

namespace bonko {

void LoadHomeScene()
{
    SceneTransitioner::Default().LoadSceneAsync(std::string(kHomeScene));
}

}
