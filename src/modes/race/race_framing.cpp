#include "modes/race/race_framing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "modes/race/race_camera.h"

namespace bonko::inline CameraSystem {
namespace {

/// How far down the camera looks, and how much it sees, on a 9:16 screen.
constexpr float kCameraPitch = 16;
constexpr float kFieldOfView = 60;
/// The height of the 9:16 screen, in screen units. A taller screen sees as wide as it does.
constexpr float kPhoneHeight = 1920;

}

void RaceFraming::Frame()
{
    const float height = Screen::height();
    if (height == std::exchange(framedHeight, height))
        return;
    const float halfView = std::tan(kFieldOfView / 2 * kDegToRad);
    // Above and below the middle, over half the screen's height.
    const float horizonUp = std::tan(kCameraPitch * kDegToRad) / halfView;
    const float downToRocket = std::atan2(kFollowOffset.y, -kFollowOffset.z);
    const float rocketDown = std::tan(downToRocket - kCameraPitch * kDegToRad) / halfView;
    // The half-height over the focal length.
    const float spread = halfView * height / std::min(height, kPhoneHeight);
    const float pitch = std::atan(horizonUp * spread);
    object().SetEulerAngles({glm::degrees(pitch), 0, 0});
    object().Require<Camera>().fieldOfView = glm::degrees(2 * std::atan(spread));
    object().Require<RaceCamera>().followOffset.y = -kFollowOffset.z * std::tan(pitch + std::atan(rocketDown * spread));
}

}
