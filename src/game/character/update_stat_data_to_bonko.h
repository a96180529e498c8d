#pragma once

#include "game/character/bonko.h"

namespace bonko::inline CharacterSystem {

/// Keeps the character as dirty as the "clean" stat says.
class UpdateStatDataToBonko : public Component {
public:
    Ref<Bonko> character;

private:
    void OnCreate() override;
    void OnFirstFrame() override { ShowCleanness(); }
    void ShowCleanness();
};

}
