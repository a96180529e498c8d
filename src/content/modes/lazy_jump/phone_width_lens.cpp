/*
 * Refits the camera's vertical angle whenever the screen's height has changed.
 */
#include "content/modes/lazy_jump/phone_width_lens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace bonko::LazyJump {
namespace {

/// The height of a 9:16 screen, in screen units.
constexpr float kPhoneHeight = 1920;

}

void PhoneWidthLens::Fit()
{
    const float height = Screen::height();
    // A new fieldOfView alone does not refit; it waits for the next change of height.
    if (height == std::exchange(fittedHeight, height))
        return;
    // The tangent scales, not the angle: at height 2400, 55 degrees becomes about 66.
    const float halfView = std::tan(fieldOfView / 2 * kDegToRad) * std::max(1.0f, height / kPhoneHeight);
    object().Require<Camera>().fieldOfView = 2 * std::atan(halfView) * kRadToDeg;
}

}
