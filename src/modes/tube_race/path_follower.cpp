/*
 * Runs the player's vehicle each late update through waiting in lane, riding the path, rising off
 * the wall and falling back onto the track. `onPath` and `istransation` select the step:
 * `StartFly` leaves the path and starts the rise, the end of the rise hands over to the fall, and
 * `Land` finds the new deviation and resumes the path with a boost. The root object follows the
 * path or the flight, while `Car` is the body posed on the surface. `landed` is a signal that
 * lasts for one camera step.
 */
#include "modes/tube_race/path_follower.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"
#include "modes/tube_race/camera_follow.h"
#include "modes/tube_race/game_manager.h"
#include "modes/tube_race/player.h"
#include "modes/tube_race/race_camera.h"
#include "modes/tube_race/race_feedback.h"
#include "modes/tube_race/track_surface.h"
#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {
namespace {

/// A rear bump's shake outlasts its speed factor by this much.
constexpr float kBumpShake = 0.6f;
constexpr float kBumpShakeAfterglow = 0.4f;
/// How long a take-off takes to level the body, which left the track rolled onto the wall and pitched with the path.
constexpr float kLevelSeconds = 0.75f;
/// How long after a landing the skid marks follow the body before they are left on the track, in real time.
constexpr float kSkidSeconds = 1;
/// The camera's target leans toward the wall only once the vehicle rides this far up it, and by this much.
constexpr float kLookDeviation = 0.4f;
constexpr float kLookShift = 1.35f;
constexpr float kLookRate = 2;
/// The road camera's smoothness is raised to this, by this much a second.
constexpr float kRoadSmoothness = 75;
constexpr float kRoadSmoothnessRate = 40;

}

void PathFollower::OnFirstFrame()
{
    PathFollowerBase::OnFirstFrame();
    // The marks' places on the body are kept because `StepSkids` later detaches them, and
    // `AttachSkids` needs these to put them back.
    if (skidMark1)
        skidT1 = skidMark1->object().localPosition();
    if (skidMark2)
        skidT2 = skidMark2->object().localPosition();
    EmitSkids(false);
}

void PathFollower::EmitSkids(bool on)
{
    for (const Ref<TrailRenderer>& skid : {skidMark1, skidMark2})
        if (skid) {
            // Old points are cleared before emitting, so no streak is drawn from the last landing
            // to this one.
            if (on)
                skid->Clear();
            skid->emitting = on;
        }
}

void PathFollower::AttachSkids()
{
    if (!Car)
        return;
    for (const auto& [skid, at] : {std::pair{skidMark1, skidT1}, {skidMark2, skidT2}})
        if (skid) {
            skid->object().SetParent(*Car, Keep::LocalPose);
            skid->object().SetLocalPosition(at);
        }
    skidLeft = kSkidSeconds;
}

void PathFollower::StepSkids()
{
    if (skidLeft <= 0)
        return;
    // Unscaled time keeps the second real even when the game runs in slow motion.
    skidLeft -= Time::unscaledDeltaTime();
    if (skidLeft > 0)
        return;
    // Without a parent the marks stay where they are while the body drives on. The early return
    // above makes this happen once per landing.
    for (const Ref<TrailRenderer>& skid : {skidMark1, skidMark2})
        if (skid)
            skid->object().SetParent(nullptr);
}

void PathFollower::OnLateUpdate()
{
    const float dt = Time::deltaTime();
    if (!motion.isStart)
        PreRaceStep(dt);
    // The speed is updated before any movement, so this frame already travels at the new speed.
    if (racePath)
        Accelerate(motion, dt);
    if (!motion.onPath)
        FlightStep(dt);
    else if (racePath && !motion.istransation && motion.isStart)
        OnPathStep(dt);
    if (motion.landBoost) {
        // The boost is counted in real time too, so slow motion does not stretch it.
        boostLeft -= Time::unscaledDeltaTime();
        if (boostLeft <= 0)
            EndLandingBoost(motion);
    }
    StepSkids();
    StepEffects(dt);
    // Comes last, so the recorded difference takes in steering, landing and effects of this frame.
    RecordDeviation(motion);
}

Quat PathFollower::PlaceRoot()
{
    return PlaceOnPath(object(), *racePath, motion, endOfPathMode);
}

void PathFollower::PreRaceStep(float dt)
{
    if (!racePath)
        return;
    WaitInLane(object(), Car, *racePath, motion, endOfPathMode);
    CameraLookAtControl(motion.landed, dt);
}

void PathFollower::OnPathStep(float dt)
{
    AdvanceOnPath(motion, dt);
    // The root must be placed first, since the surface is then looked up from the root's new
    // position.
    const Quat body = PlaceRoot();
    if (Car) {
        // Should the lookup miss in the first step after a landing, the position saved by `Land`
        // stands in. `CameraLookAtControl` clears `landed` below, so on later misses the body's
        // pose is not set.
        if (const auto at = SurfaceBelow(object(), motion, WallOffset(motion.deviation)))
            Car->SetPose({*at, body});
        else if (motion.landed)
            Car->SetPose({childSavedPosition, body});
    }
    CameraLookAtControl(motion.landed, dt);
    if (WantsEjection(motion))
        StartFly();
}

void PathFollower::CameraLookAtControl(bool landed, float dt)
{
    // Skids start and the camera target is centred here, once per landing, because the flag is
    // cleared at the end of the block.
    if (landed) {
        EmitSkids(true);
        if (CameraLookAt)
            CameraLookAt->SetLocalPosition(Vec3(0));
        motion.landed = false;
    }
    if (!CameraLookAt)
        return;
    const float d = motion.deviation;
    // Deviation 0.5 leans the target by 0.675, while 0.39 leaves it at the centre.
    const float target = std::abs(d) >= kLookDeviation ? kLookShift * d : 0;
    CameraLookAt->SetLocalPosition({Lerp(CameraLookAt->localPosition().x, target, kLookRate * dt), 0, 0});
}

void PathFollower::IncreaseCamerasmoothness()
{
    // The camera is passed as a parameter, not captured: a coroutine keeps its parameters, but
    // captures would die with the temporary lambda. It is tested again after each wait, so the
    // loop ends if the camera has gone.
    StartRoutine([](Ref<CameraFollowRotate> road) -> Routine {
        while (road && road->smoothness < kRoadSmoothness) {
            road->smoothness += kRoadSmoothnessRate * Time::deltaTime();
            co_await WaitSeconds{0.0001f};
        }
    }(roadCamera));
}

void PathFollower::StartFly()
{
    Log::Info("Take off");
    const float yaw = EulerAngles(object().rotation()).y;
    // Keeps the heading alone, so the flight's forward axis is level whatever the slope of the
    // track.
    object().SetRotation(Euler(0, yaw, 0));
    motion.onPath = false;
    // Marks the rise; `FlightStep` clears it when the rise is over.
    motion.istransation = true;
    EmitSkids(false);
    if (playerControl)
        playerControl->DisallowControl();
    MakePlayerFly();
    HapticManager::Instance().PlayHaptic(HapticType::LightImpact);
}

void PathFollower::MakePlayerFly()
{
    rise.emplace(motion, object().position(), Car ? Car->position() : object().position());
    if (Car)
        tween::LocalRotate(Car, Vec3(0), kLevelSeconds);
}

void PathFollower::ApplyTempMultiplicator(float multiplicator, float duration)
{
    // A factor lasting 1 s shakes the camera for 1.4 s.
    PathFollowerBase::ApplyTempMultiplicator(multiplicator, duration);
    ShakeCamera(kBumpShake, duration + kBumpShakeAfterglow);
}

void PathFollower::ShakeCamera(float intensity, float time)
{
    if (motion.isfinish)
        return;
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->cameraManagement)
        manager->cameraManagement->ShakeCamera(intensity, time);
}

// A flight has two phases: while `rise` holds a value the root glides and climbs, and after that
// it falls. Landing is looked for in the fall alone, so the track just left cannot catch the
// vehicle at take-off.
void PathFollower::FlightStep(float dt)
{
    Vec3 root = object().position();
    if (rise) {
        root = GlideDuringRise(motion, root, object().forward(), dt);
        if (rise->Step(root, object().forward(), dt)) {
            rise.reset();
            motion.istransation = false;
        }
        // The finished rise has been reset by now, so 1 stands for its end and puts the body and
        // the camera target exactly on the centre.
        const float t = rise ? rise->progress() : 1.0f;
        for (const Ref<Object>& centred : {Car, CameraLookAt})
            if (centred)
                centred->SetLocalPosition(Lerp(centred->localPosition(), Vec3(0), t));
        object().SetPosition(root);
        return;
    }
    object().SetPosition(Fall(motion, root, object().forward(), object().up(), dt));
    if (RaycastFindLand() && racePath) {
        // Set before `Land`, which reads the path point at this distance.
        motion.distanceTravelled = racePath->ClosestDistance(object().position());
        Land();
    }
}

bool PathFollower::RaycastFindLand() const
{
    const Vec3 at = object().position();
    // Looks up as well as down, because a fast fall can carry the root through the surface within
    // one frame.
    return TrackWithin(at, -kUp, kProbeDown) || TrackWithin(at, kUp, kProbeUp);
}

void PathFollower::Land()
{
    Log::Info("Landing boost");
    // The track gives the body its pose from now on.
    if (Car)
        tween::Kill(Car);
    StartLandingBoost(motion);
    boostLeft = Tuning::kBoostSeconds;
    AttachSkids();
    // Read before `PlaceRoot` moves the root, as the deviation must come from where the body came
    // down.
    const Vec3 car = Car ? Car->position() : object().position();
    motion.deviation = LandDeviation(car, racePath->PointAt(motion.distanceTravelled, endOfPathMode),
                                     Car ? Car->forward() : object().forward());
    // Steering takes over the landing deviation as its target; otherwise it would still aim at the
    // one from before the flight.
    if (playerControl)
        playerControl->steering.targetDeviation = motion.deviation;
    // Uses the deviation just set, and the surface lookup after it depends on the new root
    // position.
    PlaceRoot();
    childSavedPosition = SurfaceBelow(object(), motion, WallOffset(motion.deviation)).value_or(car);
    motion.onPath = true;
    motion.landed = true;
    motion.istransation = false;
    HapticManager::Instance().PlayHaptic(HapticType::MediumImpact);
}

}
