#pragma once

#include "content/kit/view.h"
#include "ui/input/joystick.h"

namespace bonko::kit {

/// Covers its parent with a `JoystickArea`, so add buttons after it. The joystick rests low in the middle, jumps under
/// the finger and is pulled along by it.
View<Joystick> FloatingJoystick(Object& parent, std::string name = "joystickArea");

}
