#pragma once

#include <vector>

#include "engine/core/component.h"

namespace bonko {
class MeshRenderer;
}

namespace bonko::inline CharacterSystem {

/// Gives a stand-in for the character the devil's colours when the saved game says so, from its first frame on.
class SetupRendererDependDevilMode : public Component {
public:
    std::vector<Ref<MeshRenderer>> listRenderer;

    void SetActiveDevilMode(bool active);

private:
    void OnFirstFrame() override;
};

}
