/*
 * Moves an opponent's vehicle through waiting, driving, rising, falling and landing. The flags
 * onPath and istransation choose the step taken in each late update, and the tween callbacks
 * change them when a rise or a landing glide ends. The root object follows the path or the fall,
 * while Car, the visible body, is posed separately and carries the throw.
 */
#include "modes/tube_race/ai_path_follower.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "modes/tube_race/flight.h"
#include "modes/tube_race/race_press.h"
#include "modes/tube_race/track_surface.h"

namespace bonko::TubeRace {
namespace {

constexpr float kRiseSeconds = 1.25f;
/// How long the flame of a throw off the wall burns, in real time.
constexpr float kFireSeconds = 3;
constexpr float kStraightenSeconds = 0.75f;
constexpr Vec3 kCarAfterRise{0, 0, 0.74f};
constexpr float kProbeLength = 2;
constexpr float kLandMoveSeconds = 0.05f;
constexpr float kLandTurnSeconds = 0.1f;
/// Just after the glide onto the path has ended, in real time.
constexpr float kBackOnPathSeconds = 0.051f;
// A rate per second: a frame of 0.02 s takes away 9% of the deviation that is left.
constexpr float kFinishedCentring = 4.5f;

}

// Static because its result goes to the base constructor, before this object is built.
Motion AIPathFollower::Defaults()
{
    Motion motion;
    motion.MaxSpeed = 48;
    motion.acclearionRate = 10;
    motion.tobogganWidth = Tuning::kTobogganWidth;
    motion.ejectionThresold = Tuning::kEjectionThreshold;
    motion.ejectionForce = Tuning::kEjectionForce;
    motion.flyingSpeed = Tuning::kFlyingSpeed;
    motion.fallSpeed = Tuning::kFallLimit;
    return motion;
}

void AIPathFollower::OnLateUpdate()
{
    const float dt = Time::deltaTime();
    if (PressedOnRace())
        motion.isStart = true;
    if (!motion.isStart && racePath && Car)
        WaitInLane(object(), Car, *racePath, motion, endOfPathMode);
    if (racePath)
        Accelerate(motion, dt);
    // Off the path, istransation means a rise or the landing glide, and without it the vehicle
    // falls. On the path it drives only after the start and outside a transition.
    if (!motion.onPath) {
        if (motion.istransation)
            object().SetPosition(GlideDuringRise(motion, object().position(), object().forward(), dt));
        else
            FallStep(dt);
    } else if (racePath && !motion.istransation && motion.isStart) {
        OnPathStep(dt);
    }
    StepEffects(dt);
    RecordDeviation(motion);
    if (motion.isfinish)
        motion.deviation = Lerp(motion.deviation, 0.0f, dt * kFinishedCentring);
}

void AIPathFollower::OnPathStep(float dt)
{
    // The distance advances before the root is placed, and the surface probe starts from the
    // placed root. If the probe finds nothing, Car keeps its pose.
    AdvanceOnPath(motion, dt);
    const Quat body = PlaceOnPath(object(), *racePath, motion, endOfPathMode);
    if (Car)
        if (const auto at = SurfaceBelow(object(), motion, WallOffset(motion.deviation)))
            Car->SetPose({*at, body});
    if (WantsEjection(motion))
        StartFly();
}

void AIPathFollower::FallStep(float dt)
{
    object().SetPosition(Fall(motion, object().position(), object().forward(), object().up(), dt));
    if (racePath && TrackWithin(object().position(), -kUp, kProbeLength)) {
        // Taken before Land, which glides to the point at this distance; the old value would pull
        // the vehicle back to where it left the path.
        motion.distanceTravelled = racePath->ClosestDistance(object().position());
        Land();
    }
}

void AIPathFollower::OnFirstFrame()
{
    PathFollowerBase::OnFirstFrame();
    ShowFire(false);
}

void AIPathFollower::ShowFire(bool shown)
{
    if (!fire)
        return;
    if (shown)
        fire->Play();
    else
        fire->Stop();
}

void AIPathFollower::StartFly()
{
    // Thrown towards the side it has drifted to; a deviation of exactly 0 counts as right.
    Fly(2 * (motion.deviation >= 0 ? 1.0f : -1.0f), 6);
    ShowFire(true);
    tween::Delay(this, kFireSeconds, [this] { ShowFire(false); }).Unscaled();
}

void AIPathFollower::StartFlyRamp()
{
    ShowFire(false);
    Fly(0, 4);
}

void AIPathFollower::Fly(float sideways, float ahead)
{
    // Levelled first, so that the throw goes sideways and ahead in the horizontal, whatever the slope.
    object().SetRotation(Euler(0, EulerAngles(object().rotation()).y, 0));
    motion.onPath = false;
    motion.istransation = true;
    // Without a body there is no tween to end the rise, so the fall starts at once.
    if (!Car) {
        motion.istransation = false;
        return;
    }
    // The upward part is 1 / 1.35, about 0.74, so a throw off the wall moves the body 2 right,
    // 0.74 up and 6 ahead, all times ejectionForce.
    const Vec3 push = sideways * object().right() + kUp / 1.35f + ahead * Car->forward();
    tween::Move(Car, Car->position() + motion.ejectionForce * push, kRiseSeconds).BindTo(this).OnComplete([this] {
        // The root catches up with the body before the body's local offset is reset; the other way
        // round, the root would miss the end of the throw.
        object().SetPosition(Car->position());
        Car->SetLocalPosition(kCarAfterRise);
        tween::LocalRotate(Car, Vec3(0), kStraightenSeconds);
        motion.istransation = false;
    });
}

void AIPathFollower::MakePlayerFly()
{
    StartRoutine(SteppedRise());
}

Routine AIPathFollower::SteppedRise()
{
    motion.onPath = false;
    motion.istransation = true;
    Rise rise(motion, object().position(), Car ? Car->position() : object().position());
    if (Car)
        tween::LocalRotate(Car, Vec3(0), kStraightenSeconds);
    for (;;) {
        Vec3 root = object().position();
        // The step that ends the rise is not applied to the root; FallStep goes on from the last
        // position set.
        if (rise.Step(root, object().forward(), Time::deltaTime()))
            break;
        object().SetPosition(root);
        if (Car)
            Car->SetLocalPosition(Lerp(Car->localPosition(), Vec3(0), rise.progress()));
        co_await NextFrame{};
    }
    motion.istransation = false;
}

void AIPathFollower::Land()
{
    ShowFire(false);
    // A throw still under way would otherwise complete during the glide, move the root and clear
    // istransation too early.
    tween::Kill(Car);
    motion.fallSpeed = 0;
    // While this holds, running into another opponent's back throws that one off the track, as
    // RunIntoOpponent decides.
    motion.landBoost = true;
    motion.deviation = 0;
    motion.istransation = true;
    if (racePath) {
        // A short glide onto the path rather than a jump.
        const Vec3 path = EulerAngles(racePath->RotationAt(motion.distanceTravelled, endOfPathMode));
        tween::Move(object(), racePath->PointAt(motion.distanceTravelled, endOfPathMode), kLandMoveSeconds)
            .SetEase(Ease::Linear)
            .BindTo(this);
        tween::Rotate(object(), {path.x, path.y, 0}, kLandTurnSeconds).SetEase(Ease::Linear).BindTo(this);
    }
    // onPath stays false until the glide is over, so that OnPathStep does not place the root while
    // the tween moves it.
    tween::Delay(this, kBackOnPathSeconds, [this] {
        motion.onPath = true;
        motion.istransation = false;
    }).Unscaled();
    tween::Delay(this, Tuning::kBoostSeconds, [this] { motion.landBoost = false; }).Unscaled();
}

}
