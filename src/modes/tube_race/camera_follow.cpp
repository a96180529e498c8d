/*
 * Two ways to follow a target: one camera eases towards a place holder, the other is set rigidly
 * from the track's heading. Both move in the late update.
 */
#include "modes/tube_race/camera_follow.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/paths/spline_path.h"

namespace bonko::TubeRace {

void CameraFollow::OnLateUpdate()
{
    if (!target || !placeHolder)
        return;
    const float dt = Time::deltaTime();
    Object& self = object();
    // Clamped, so a long frame ends on the place holder instead of beyond it.
    const Vec3 position = self.position() + (placeHolder->position() - self.position()) * Clamp01(moveHardness * dt);
    self.SetPosition(position);
    const Vec3 look = target->position() - position;
    // A camera exactly on its target has no direction to look in and keeps its rotation.
    if (glm::dot(look, look) > 0)
        self.SetRotation(Slerp(self.rotation(), LookRotation(look), lookHardness * dt));
}

void CameraFollowRotate::OnFirstFrame()
{
    initoffsetz = offsetPosition.z;
}

void CameraFollowRotate::Refresh()
{
    if (!target || !midPath)
        return;
    distanceTravelled = midPath->ClosestDistance(target->position());
    // Just the yaw is used, so slopes and banking do not tilt the view.
    const float yaw = EulerAngles(midPath->RotationAt(distanceTravelled)).y;
    const Quat heading = Euler(0, yaw, 0);
    object().SetPosition(target->position() + heading * offsetPosition);
    object().SetRotation(Euler(kPitch, yaw, 0));
}

}
