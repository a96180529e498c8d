/*
 * Places the camera on its target when enabled, then trails it in the physics step, gliding over
 * short gaps and jumping over long ones.
 */
#include "modes/flappy/flappy_camera.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bonko::inline CameraSystem {

void FlappyCamera::OnEnable()
{
    if (target)
        object().SetPosition(target->position() + followOffset);
}

void FlappyCamera::OnPhysicsStep()
{
    if (!target)
        return;
    const Vec3 wanted = target->position() + followOffset;
    const Vec3 at = object().position();
    if (glm::distance(Vec2(at.x, at.z), Vec2(wanted.x, wanted.z)) > snapDistance)
        object().SetPosition(wanted);
    else
        object().SetPosition(Lerp(at, wanted, Clamp01(Time::kPhysicsStep * followSpeed)));
}

}
