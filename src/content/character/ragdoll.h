#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace bonko {

class Object;
class Rigidbody;

enum class RagdollStyle {
    /// Held upright at the hips by a kinematic root; he reels from a blow and springs back.
    Anchored,
    /// Limp, and cartwheeling in the world's x-y plane. The root is the torso, with most of the mass, and its origin is
    /// moved from
    /// between his feet to his belly, so that it does not swing about as he tumbles.
    Loose,
};

/// Which way the doll's bones face at rest. The ragdoll's file is written for +z; a doll turned half round about y
/// (as a camera-facing model whose parts rest unturned is) has every limb turned with it.
enum class DollFacing { PlusZ, MinusZ };

/// The parts of a ragdoll that a game needs to wire up.
struct Ragdoll {
    /// On the doll's own object.
    Ref<Rigidbody> root;
    /// Every object that has been given a collider and a dynamic body, the torso first.
    std::vector<Ref<Object>> limbs;
};

/// Gives a doll in its rest pose the bodies, colliders and joints of `assets/character/ragdoll.json`. Its limbs take
/// `tag` and the doll's layer. He stays where he stands.
Ragdoll AddRagdoll(Object& doll, RagdollStyle style, const std::string& tag = "",
                   DollFacing facing = DollFacing::PlusZ);

}
