#include "modes/tube_race/path_follower.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "modes/tube_race/player.h"
#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {
namespace {

constexpr float kSurfaceRayHeight = 1;
constexpr float kSurfaceRayLength = 5;

Ref<Collider> Cast(Vec3 origin, Vec3 direction, float length)
{
    const auto hit = Physics::Raycast({origin, direction}, length, MaskOf(PathFollower::kTrackLayer));
    return hit ? hit->collider : Ref<Collider>();
}

}

void PathFollower::OnCreate()
{
    if (!Car && object().childCount() > 0)
        Car = object().child(0);
}

void PathFollower::OnFirstFrame()
{
    motion.landBoost = false;
    motion.isStart = false;
    motion.canFly = true;
    if (!racePath)
        return;
    motion.distanceTravelled = motion.startDistance;
    object().SetPosition(racePath->PointAt(motion.distanceTravelled, endOfPathMode));
    object().SetRotation(kNoRotation);
}

void PathFollower::OnLateUpdate()
{
    const float dt = Time::deltaTime();
    if (!motion.isStart)
        PreRaceStep();
    if (racePath)
        Accelerate(motion, dt);
    if (!motion.onPath)
        FlightStep(dt);
    else if (racePath && !motion.istransation && motion.isStart)
        OnPathStep(dt);
    if (motion.landBoost) {
        boostLeft -= Time::unscaledDeltaTime();
        if (boostLeft <= 0)
            EndLandingBoost(motion);
    }
    RecordDeviation(motion);
}

Quat PathFollower::PlaceRoot()
{
    const Vec3 path = EulerAngles(racePath->RotationAt(motion.distanceTravelled, endOfPathMode));
    object().SetPosition(racePath->PointAt(motion.distanceTravelled, endOfPathMode));
    object().SetRotation(Euler(path.x, path.y, 0));
    return Euler(path.x, path.y, WallRoll(motion.deviation));
}

std::optional<Vec3> PathFollower::SurfaceBelow(float offsetFromGround) const
{
    const Vec3 origin = object().position() + object().right() * SideOffset(motion) + kUp * kSurfaceRayHeight;
    const auto hit = Physics::Raycast({origin, -kUp}, kSurfaceRayLength, MaskOf(kTrackLayer));
    if (!hit)
        return std::nullopt;
    return hit->point + hit->normal * offsetFromGround;
}

void PathFollower::PreRaceStep()
{
    if (!racePath)
        return;
    PlaceRoot();
    const PreRacePose pose = PoseBeforeStart(motion.deviation);
    const Vec3 path = EulerAngles(object().rotation());
    if (const auto at = SurfaceBelow(pose.offsetFromGround); at && Car) {
        Car->SetPosition(*at);
        Car->SetRotation(Euler(path.x, path.y + pose.yawOffset, pose.roll));
    }
}

void PathFollower::OnPathStep(float dt)
{
    AdvanceOnPath(motion, dt);
    const Quat body = PlaceRoot();
    if (Car) {
        if (const auto at = SurfaceBelow(WallOffset(motion.deviation)))
            Car->SetPose({*at, body});
        else if (motion.landed)
            Car->SetPose({childSavedPosition, body});
    }
    motion.landed = false;
    if (WantsEjection(motion))
        StartFly();
}

void PathFollower::StartFly()
{
    const float yaw = EulerAngles(object().rotation()).y;
    object().SetRotation(Euler(0, yaw, 0));
    motion.onPath = false;
    motion.istransation = true;
    if (playerControl)
        playerControl->DisallowControl();
    rise.emplace(motion, object().position(), Car ? Car->position() : object().position());
}

void PathFollower::FlightStep(float dt)
{
    Vec3 root = object().position();
    if (rise) {
        root = GlideDuringRise(motion, root, object().forward(), dt);
        if (rise->Step(root, object().forward(), dt)) {
            rise.reset();
            motion.istransation = false;
        }
        if (Car)
            Car->SetLocalPosition(Lerp(Car->localPosition(), Vec3(0), rise ? rise->progress() : 1.0f));
        object().SetPosition(root);
        return;
    }
    object().SetPosition(Fall(motion, root, object().forward(), object().up(), dt));
    if (FindsLand() && racePath) {
        motion.distanceTravelled = racePath->ClosestDistance(object().position());
        Land();
    }
}

bool PathFollower::FindsLand() const
{
    const Vec3 at = object().position();
    return Cast(at, -kUp, kProbeDown) || Cast(at, kUp, kProbeUp);
}

void PathFollower::Land()
{
    StartLandingBoost(motion);
    boostLeft = Tuning::kBoostSeconds;
    const Vec3 car = Car ? Car->position() : object().position();
    motion.deviation = LandDeviation(car, racePath->PointAt(motion.distanceTravelled, endOfPathMode),
                                     Car ? Car->forward() : object().forward());
    if (playerControl)
        playerControl->steering.targetDeviation = motion.deviation;
    PlaceRoot();
    childSavedPosition = SurfaceBelow(WallOffset(motion.deviation)).value_or(car);
    motion.onPath = true;
    motion.landed = true;
    motion.istransation = false;
}

}
