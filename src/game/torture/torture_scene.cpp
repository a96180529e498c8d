/*
 * Hands the playground's scene name to the shared transitioner, which loads it asynchronously.
 */
#include "game/torture/torture_scene.h"

#include <string>

#include "ui/scenes/scene_transitioner.h"

namespace bonko::inline Thudley {

void LoadTortureScene()
{
    SceneTransitioner::Default().LoadSceneAsync(std::string(kTortureScene));
}

}
