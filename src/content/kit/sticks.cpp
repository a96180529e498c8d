/*
 * Builds a touch area over the parent with a joystick inside it, and hands the joystick to the
 * area, which moves it.
 */
#include "content/kit/sticks.h"

#include "content/kit/pictures.h"

namespace bonko::kit {

namespace {
constexpr float kRange = 130;
/// Above the bottom of the area.
constexpr float kRestHeight = 300;
}

View<Joystick> FloatingJoystick(Object& parent, std::string name)
{
    const auto region = Box(parent, std::move(name));
    // Puts the area's origin at its bottom middle, so that the rest position {0, 300} counts up
    // from the bottom edge.
    region->SetPivot({0.5f, 0});
    region.Fill().object().Add<TapArea>();

    const auto base = Picture(region, "joystick", "kit/joystick_base").At(Bottom);
    auto& joystick = base.object().Add<Joystick>();
    joystick.handle = Picture(base, "handle", "kit/joystick_handle");
    joystick.moveRange = kRange;

    auto& area = region.object().Add<JoystickArea>();
    area.joystick = joystick;
    area.enableFollow = true;
    area.localPosIfResetJoystickPos = {0, kRestHeight};
    return joystick;
}

}
