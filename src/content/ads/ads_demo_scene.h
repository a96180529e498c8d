#pragma once

namespace bonko {

class Scene;

/// A button for every ad format and screen, on the ad system that the boot has placed.
void BuildAdsDemoScene(Scene& scene);

}
