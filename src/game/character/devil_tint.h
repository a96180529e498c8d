#pragma once

#include "base/color.h"

namespace bonko::inline CharacterSystem {

/// What the felt is multiplied by in the devil form, and otherwise.
constexpr Color DevilTint(bool isDevil)
{
    return isDevil ? Color{1, 0, 0, 1} : kWhite;
}

}
