/*
 * Clamps the height in the late update, after the follower's physics step has moved the camera.
 */
#include "modes/flappy/flight_framing.h"

#include "base/math.h"
#include "engine/core/object.h"

namespace bonko::inline CameraSystem {

void FlightFraming::OnLateUpdate()
{
    Vec3 at = object().position();
    at.y = std::clamp(at.y, minHeight, maxHeight);
    object().SetPosition(at);
}

}
