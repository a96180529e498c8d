#pragma once

#include "content/kit/layouts.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko {

/// Makes a root object the loading screen, with a transitioner that is not the default. It starts closed.
SceneTransitioner& BuildTransitionScreen(Object& root);

/// The game's name in bobbing toy letters.
kit::View<RowLayout> BuildLogo(Object& parent);

/// The default transitioner's setting, and the sample to fall back on.
void RegisterTransitionScreen();

}
