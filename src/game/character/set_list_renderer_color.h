#pragma once

#include <memory>
#include <vector>

#include "base/color.h"
#include "engine/core/component.h"

namespace bonko {
class MeshRenderer;
struct Material;
}

namespace bonko::inline CharacterSystem {

/// Tints many renderers with one write, by giving them one first material to share.
class SetListRendererColor : public Component {
public:
    /// At least one. The first one's material is the template.
    std::vector<Ref<MeshRenderer>> listRenderer;

    /// Takes every renderer on and below its object.
    void ResetToOwnParts();
    void SetColor(Color color);

private:
    std::shared_ptr<Material> sharedMatRuntime;
};

}
