#pragma once

#include "base/math.h"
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

    /// One frame's input: the stick's axis while a finger holds it, the arrow keys, and whether the finger lifted.
    struct Reading {
        Vec2 stick{0};
        Vec2 keys{0};
        bool fingerLifted = false;
    };
    /// The report that follows `last` for that input.
    static Joystick Next(const Joystick& last, const Reading& reading);

    int executionOrder() const override { return -100; }

private:
    void OnUpdate() override;
    void OnDisable() override { state = {}; }

    bool _fromKeys = false;
};

}
