#pragma once

#include <vector>

#include "game/character/set_list_renderer_color.h"

namespace bonko {
class Animator;
}

namespace bonko::inline CharacterSystem {

/// The character in pieces, in colour groups.
class ExplodedModel : public Component {
public:
    std::vector<Ref<SetListRendererColor>> listRendererColorChanger;

    void SetColor(Color color)
    {
        for (const Ref<SetListRendererColor>& group : listRendererColorChanger)
            group->SetColor(color);
    }
};

/// The pieces of the home scene, which fly along animated ways and can fly back.
class BonkoExplosionModel : public ExplodedModel {
public:
    /// Has the states "explosion" and "revert_explosion".
    Ref<bonko::Animator> animator;

    Ref<bonko::Animator> Animator() const { return animator; }
};

}
