#pragma once

namespace bonko {

class Scene;

/// The four rooms with Bonko in them: the hub that every mode is reached from. See docs/home.md.
void BuildHomeScene(Scene& scene);

}
