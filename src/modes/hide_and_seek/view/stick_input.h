#pragma once

#include "engine/core/component.h"
#include "modes/hide_and_seek/player/joystick_state.h"

namespace bonko::inline Vorlan::inline InputSystem {
class Joystick;
}

namespace bonko::HideAndSeek {

/// The match's on-screen stick: a finger on the floating stick, or else the arrow keys, each frame into `state`.
class StickInput : public Component {
public:
    Ref<InputSystem::Joystick> stick;
    /// What the player's unit reads.
    HideAndSeek::Joystick state;

    int executionOrder() const override { return -100; }

private:
    void OnUpdate() override;
    void OnDisable() override { state = {}; }
};

}
