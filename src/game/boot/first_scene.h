#pragma once

#include <string>

namespace bonko {

/// The scene that the boot leads to, through `Global<FirstScene>()`. A developer's `--scene` replaces it.
struct FirstScene {
    std::string name = "Talking Mode";
};

}
