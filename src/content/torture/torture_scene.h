#pragma once

namespace bonko {

class Scene;

/// The playground: Bonko as a ragdoll in a toy workshop.
void BuildTortureScene(Scene& scene);
/// Its weapons and popups.
void RegisterTortureContent();

}
