#pragma once

namespace bonko {
class Scene;

/// The prototype's wardrobe: parts, accessories and maps for coins of its own, and the way into its game.
void BuildCharSelectScene(Scene& scene);

}
