#include "modes/tube_race/path_follower.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "modes/tube_race/player.h"
#include "modes/tube_race/track_surface.h"
#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {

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
    StepEffects(dt);
    RecordDeviation(motion);
}

Quat PathFollower::PlaceRoot()
{
    return PlaceOnPath(object(), *racePath, motion, endOfPathMode);
}

void PathFollower::PreRaceStep()
{
    if (!racePath)
        return;
    PlaceRoot();
    const PreRacePose pose = PoseBeforeStart(motion.deviation);
    const Vec3 path = EulerAngles(object().rotation());
    if (const auto at = SurfaceBelow(object(), motion, pose.offsetFromGround); at && Car) {
        Car->SetPosition(*at);
        Car->SetRotation(Euler(path.x, path.y + pose.yawOffset, pose.roll));
    }
}

void PathFollower::OnPathStep(float dt)
{
    AdvanceOnPath(motion, dt);
    const Quat body = PlaceRoot();
    if (Car) {
        if (const auto at = SurfaceBelow(object(), motion, WallOffset(motion.deviation)))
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
    Log::Info("Take off");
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
    return TrackWithin(at, -kUp, kProbeDown) || TrackWithin(at, kUp, kProbeUp);
}

void PathFollower::Land()
{
    Log::Info("Landing boost");
    StartLandingBoost(motion);
    boostLeft = Tuning::kBoostSeconds;
    const Vec3 car = Car ? Car->position() : object().position();
    motion.deviation = LandDeviation(car, racePath->PointAt(motion.distanceTravelled, endOfPathMode),
                                     Car ? Car->forward() : object().forward());
    if (playerControl)
        playerControl->steering.targetDeviation = motion.deviation;
    PlaceRoot();
    childSavedPosition = SurfaceBelow(object(), motion, WallOffset(motion.deviation)).value_or(car);
    motion.onPath = true;
    motion.landed = true;
    motion.istransation = false;
}

}
