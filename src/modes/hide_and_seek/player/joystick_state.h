#pragma once

namespace bonko::HideAndSeek {

/// What the match's on-screen stick reports this frame. The stick's view fills it from touch, mouse or keys;
/// a full deflection is 1.
struct Joystick {
    bool IsTouched = false;
    float Horizontal = 0;
    float Vertical = 0;
};

}
