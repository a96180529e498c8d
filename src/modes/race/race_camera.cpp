/*
 * Places the camera from the rocket's position, scaling its sideways movement.
 */
#include "modes/race/race_camera.h"

#include "engine/core/object.h"
#include "modes/race/rocket_bonko.h"

namespace bonko::inline CameraSystem {

Vec3 RaceCamera::CalculateDestPos() const
{
    const Vec3 at = target->Position();
    const float range = target->MoveHorizontalRange();
    // With a rocket range of 8 and a camera range of 4, x = 2 gives 0.75, so the camera sits at 1.
    const float x = Lerp(-moveHorizontalRange / 2, moveHorizontalRange / 2, (at.x + range / 2) / range);
    return {x, at.y + followOffset.y, at.z + followOffset.z};
}

void RaceCamera::Follow()
{
    if (target)
        object().SetPosition(CalculateDestPos());
}

}
