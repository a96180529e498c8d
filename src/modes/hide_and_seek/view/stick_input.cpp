#include "modes/hide_and_seek/view/stick_input.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "ui/input/joystick.h"

namespace bonko::HideAndSeek {

namespace {

/// Below this the stick counts as let go.
constexpr float kDeadZone = 0.02f;

}

Joystick StickInput::Next(const Joystick& last, const Reading& reading)
{
    // The frame a finger lifts still reports the stick as it was, so that a quick flick moves the unit;
    // the next frame without input lets go.
    if (reading.fingerLifted && last.IsTouched)
        return last;
    Vec2 axis = reading.stick;
    const Vec2 keys = reading.keys;
    if (glm::length(axis) < kDeadZone && std::abs(keys.x) + std::abs(keys.y) > kDeadZone)
        axis = glm::length(keys) > 1 ? glm::normalize(keys) : keys;
    return {glm::length(axis) >= kDeadZone, axis.x, axis.y};
}

void StickInput::OnUpdate()
{
    const bool stickShown = stick && stick->object().activeInHierarchy();
    Reading reading{.keys = Input::axes()};
    if (stickShown && Input::pointerHeld())
        reading.stick = stick->Axis();
    reading.fingerLifted = stickShown && Input::pointerUp() && !_fromKeys;
    state = Next(state, reading);
    _fromKeys = state.IsTouched && glm::length(reading.stick) < kDeadZone;
}

}
