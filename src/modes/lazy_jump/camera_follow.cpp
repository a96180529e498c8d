/*
 * Eases the camera after the character on each physics step, at a set height above him and
 * distance behind him.
 */
#include "modes/lazy_jump/camera_follow.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "modes/lazy_jump/player.h"

namespace bonko::LazyJump {

void CameraFollow::OnFirstFrame()
{
    if (const Ref<Player> player = Player::Find())
        camTarget = player->object();
}

void CameraFollow::OnPhysicsStep()
{
    if (!camTarget)
        return;
    const Vec3 target = camTarget->position();
    // With the defaults, a character at (0, 5, 0) draws the camera towards (0, 6, -12).
    const Vec3 wanted{target.x, target.y + height, target.z - distance};
    object().SetPosition(SmoothDamp(object().position(), wanted, velocity, smoothness, Time::kPhysicsStep));
    const Vec3 angles = object().eulerAngles();
    object().SetEulerAngles({rotateX, angles.y, angles.z});
}

}
