/*
 * Follows the eye in x and z after the frame's updates, so its climbs and falls do not carry the
 * hills along.
 */
#include "modes/tube_race/far_skyline.h"

#include "engine/core/object.h"

namespace bonko::TubeRace {

void FarSkyline::OnLateUpdate()
{
    if (!eye)
        return;
    const Vec3 at = eye->position();
    object().SetPosition({at.x, object().position().y, at.z});
}

}
