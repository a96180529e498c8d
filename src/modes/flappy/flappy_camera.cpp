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
    object().SetPosition(Lerp(object().position(), wanted, Clamp01(Time::kPhysicsStep * followSpeed)));
}

}
