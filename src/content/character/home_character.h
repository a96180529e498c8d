#pragma once

#include "base/math.h"

namespace bonko {

class Object;

inline namespace CharacterSystem {
class Bonko;
}

/// The layer of the colliders all over the home character, for soap and water to find. The head's is tagged
/// "Head Area".
inline constexpr int kCharacterLayer = 6;

/// Puts the whole wired character under `parent`, standing at `position` and facing -z, toward a camera that looks
/// along +z. Call it while `parent` is being built. He follows the finger as the main camera sees it.
Bonko& PlaceHomeCharacter(Object& parent, Vec3 position = Vec3(0));

}
