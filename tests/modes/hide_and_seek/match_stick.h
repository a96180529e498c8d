#pragma once

#include "engine/core/object.h"
#include "modes/hide_and_seek/view/joystick.h"

namespace bonko::HideAndSeek {

/// A stick with its base and knob, as the match HUD has it, on a new child of `parent`.
inline Joystick& AddMatchStick(Object& parent)
{
    Object& area = parent.AddChild("Joystick");
    auto& stick = area.Add<Joystick>();
    Object& circle = area.AddChild("circle");
    stick.circle = circle;
    stick.dot = circle.AddChild("dot");
    return stick;
}

}
