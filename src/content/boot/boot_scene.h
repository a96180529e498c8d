#pragma once

namespace bonko {

class Scene;

/// The first scene: the loading screen, the boot sequence and every manager that lives for the whole run.
void BuildBootScene(Scene& scene);

}
