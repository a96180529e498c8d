#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace bonko {

/// The places in a frame where the engine's systems run, in order.
enum class Phase {
    Input,
    /// Pointer and key events reach the interface.
    InputEvents,
    // Scene loads and first frames. Then, for each physics step: the step hooks,
    PhysicsTweens,
    /// The simulation and its contact callbacks.
    Physics,
    // and the routines that wait for a step. Then the update hooks and the other routines.
    Tweens,
    Navigation,
    Animation,
    // The late-update hooks.
    LookAt,
    CameraRig,
    /// Particles and trails.
    Effects,
    Audio,
    Layout,
    Draw,
    // End-of-frame routines, then deferred destruction.
};

/// Runs a system in its phase of every frame for as long as this lives. A system is a `Global` with one of these
/// as a member, so it costs nothing until it is first used.
class PhaseHook : Entity {
public:
    PhaseHook(Phase phase, std::function<void()> run);
};

/// Runs one whole frame, `realSeconds` after the one before.
void RunFrame(double realSeconds);

}
