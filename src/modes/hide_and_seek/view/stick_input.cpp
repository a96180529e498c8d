#include "modes/hide_and_seek/view/stick_input.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "ui/input/joystick.h"

namespace bonko::HideAndSeek {

namespace {

/// Below this the stick counts as let go.
constexpr float kDeadZone = 0.02f;

}

void StickInput::OnUpdate()
{
    Vec2 axis{0};
    if (stick && stick->object().activeInHierarchy() && Input::pointerHeld())
        axis = stick->Axis();
    const Vec2 keys = Input::axes();
    if (glm::length(axis) < kDeadZone && std::abs(keys.x) + std::abs(keys.y) > kDeadZone)
        axis = glm::length(keys) > 1 ? glm::normalize(keys) : keys;
    state.IsTouched = glm::length(axis) >= kDeadZone;
    state.Horizontal = axis.x;
    state.Vertical = axis.y;
}

}
