/*
 * Converts a vehicle's travelled distance and deviation into poses on the path and on the track's
 * surface. PlaceOnPath sets the root and hands back the body's rotation for the caller to apply.
 * SurfaceBelow then probes from the root's position and right axis, so the root must be placed
 * first, as WaitInLane does.
 */
#include "modes/tube_race/track_surface.h"

#include "engine/core/object.h"
#include "engine/physics/queries.h"

namespace bonko::TubeRace {
namespace {

constexpr float kSurfaceRayHeight = 1;
constexpr float kSurfaceRayLength = 5;

}

Ref<Object> FirstChild(Object& root)
{
    return root.childCount() > 0 ? Ref<Object>(root.child(0)) : Ref<Object>();
}

void StandAtStart(Object& root, const SplinePath* path, Motion& motion, EndOfPath end)
{
    // The flags are reset even when there is no path to stand on.
    motion.landBoost = false;
    motion.isStart = false;
    motion.canFly = true;
    if (!path)
        return;
    motion.distanceTravelled = motion.startDistance;
    root.SetPosition(path->PointAt(motion.distanceTravelled, end));
    root.SetRotation(kNoRotation);
}

Quat PlaceOnPath(Object& root, const SplinePath& path, const Motion& motion, EndOfPath end)
{
    const Vec3 angles = EulerAngles(path.RotationAt(motion.distanceTravelled, end));
    root.SetPosition(path.PointAt(motion.distanceTravelled, end));
    // Without roll the root's right axis stays level, so a side offset taken along it does not
    // climb the wall.
    root.SetRotation(Euler(angles.x, angles.y, 0));
    return Euler(angles.x, angles.y, WallRoll(motion.deviation));
}

std::optional<Vec3> SurfaceBelow(const Object& root, const Motion& motion, float offsetFromGround)
{
    // Starting 1 above the root lets the ray find a surface slightly higher than it; with a length
    // of 5 it reaches 4 below.
    const Vec3 origin = root.position() + root.right() * SideOffset(motion) + kUp * kSurfaceRayHeight;
    const auto hit = Physics::Raycast({origin, -kUp}, kSurfaceRayLength, MaskOf(kTrackLayer));
    if (!hit)
        return std::nullopt;
    return hit->point + hit->normal * offsetFromGround;
}

void WaitInLane(Object& root, const Ref<Object>& car, const SplinePath& path, const Motion& motion, EndOfPath end)
{
    PlaceOnPath(root, path, motion, end);
    if (!car)
        return;
    const PreRacePose pose = PoseBeforeStart(motion.deviation);
    const Vec3 angles = EulerAngles(root.rotation());
    // With no surface under the lane the body keeps its former pose.
    if (const auto at = SurfaceBelow(root, motion, pose.offsetFromGround))
        car->SetPose({*at, Euler(angles.x, angles.y + pose.yawOffset, pose.roll)});
}

bool TrackWithin(Vec3 from, Vec3 direction, float length)
{
    return Physics::Raycast({from, direction}, length, MaskOf(kTrackLayer)).has_value();
}

}
