#pragma once

namespace bonko {

class Scene;

/// The playground: Bonko as a ragdoll in a toy workshop. See docs/playground.md.
void BuildTortureScene(Scene& scene);
/// Its weapons and popups.
void RegisterTortureContent();

}
