#pragma once

#include <string>

#include "game/home/home_scene.h"

namespace bonko {

/// The scene that the boot leads to, through `Global<FirstScene>()`. A developer's `--scene` replaces it.
struct FirstScene {
    std::string name{kHomeScene};
};

}
