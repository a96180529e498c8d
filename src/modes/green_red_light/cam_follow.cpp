/*
 * Trails the target in the physics step, or stands at the goal at once through Settle.
 */
#include "modes/green_red_light/cam_follow.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bonko::SquidGame {

void camfollow::Settle()
{
    if (followTarget)
        object().SetPosition(followTarget->position() + posOffset);
}

void camfollow::OnPhysicsStep()
{
    if (!followTarget)
        return;
    const Vec3 goal = followTarget->position() + posOffset;
    // The clamp keeps a high speed from overshooting the goal. At speed 15, a step of 0.02 s would
    // give a share of 0.3.
    const float share = std::clamp(speed * Time::kPhysicsStep, 0.0f, 1.0f);
    object().SetPosition(object().position() + (goal - object().position()) * share);
}

}
