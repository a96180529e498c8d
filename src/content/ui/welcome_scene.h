#pragma once

namespace bonko {

class Scene;

/// Bonko on a hill, with buttons that make him cheer and that lead to the kit's gallery.
void BuildWelcomeScene(Scene& scene);

}
