#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class MeshRenderer;
}

namespace bonko::inline CharacterSystem {

/// Gives him horns, a tail and a wicked look for as long as his felt is tinted red, whoever has tinted it.
class DevilFeatures : public Component {
public:
    /// Its first material is the felt.
    Ref<MeshRenderer> renderer;
    /// These grow and shrink with the tint.
    std::vector<Ref<Object>> sprouting;
    /// These are swapped when it is halfway.
    std::vector<Ref<Object>> devilOnly;
    std::vector<Ref<Object>> innocentOnly;

private:
    void OnLateUpdate() override;

    /// 0..1; none before the first frame, in which it shows as it is.
    std::optional<float> growth;
};

}
