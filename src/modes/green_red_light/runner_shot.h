#pragma once

namespace bonko {
class Animator;
class Object;
}

// What happens to any runner who is shot, the player's or not.
namespace bonko::SquidGame {

/// The shot: "fire1" or "fire2".
void PlayShot();
/// The burst of stuffing on the runner, and one of the four falls.
void FallShot(Object& runner, Animator& animator);

}
