#pragma once

namespace bonko {

class Scene;

/// "Squid Game - Green Red Light": the schoolyard, the watcher, the runners and the screens.
void BuildGreenRedLightScene(Scene& scene);

}
