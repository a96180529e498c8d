/*
 * Drives a rider in one of two modes chosen by `motion.onPath`. On the path, the waypoint run
 * moves a point along the track, and the object eases toward the surface below it and the
 * segment's direction; in flight, it glides and sinks until a short ray finds track. `StartFly`
 * and the landing switch between the modes, and `PlayEnd` disables the component. Temporary
 * effects are stepped from both the frame and the physics callbacks.
 */
#include "modes/tube_race/movements.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "modes/tube_race/toboggan_generator.h"
#include "modes/tube_race/track_surface.h"

namespace bonko::TubeRace {
namespace {

constexpr float kSurfaceRayHeight = 1;
constexpr float kSurfaceRayLength = 10;
constexpr float kLandingRayLength = 0.5f;

}

void Movements::OnFirstFrame()
{
    // A copy, so a later change to the shared path does not reach this rider.
    path = TobogganGenerator::TotalPath;
    Moving = true;
    if (path.size() < 2) {
        Log::Error("A toboggan rider has a run of fewer than two waypoints to follow");
        SetEnabled(false);
    }
}

void Movements::OnUpdate()
{
    const float dt = Time::deltaTime();
    if (motion.onPath)
        OnPathStep(dt);
    else
        FlightStep(dt);
    // Recorded before the effects step, so a change of deviation they make counts in the next
    // frame's difference.
    motion.absDeviationAcceleration = std::abs(motion._lastDeviation - motion.deviation);
    motion._lastDeviation = motion.deviation;
    effects.Step(motion, dt);
}

void Movements::OnPhysicsStep()
{
    effects.PhysicsStep(motion, Time::kPhysicsStep);
}

void Movements::OnPathStep(float dt)
{
    if (run.nextWaypoint() >= static_cast<int>(path.size()))
        return;
    // Read before `Advance`, while the check above still vouches for the index.
    const Vec3 segment = path[run.nextWaypoint()] - path[run.actualWaypoint];
    // The end leaves this frame's settling on the surface to run; the rider never steps again after it.
    if (Moving && run.Advance(path, motion.speed * motion.speedMultiplicator * dt))
        PlayEnd();
    Object& root = object();
    // The ray starts 1 above the path point, shifted sideways by deviation times half the width:
    // deviation 0.5 at width 2 shifts it by 0.5.
    const Vec3 origin =
        run.posOnPath + kUp * kSurfaceRayHeight + root.right() * (motion.deviation * motion.tobogganWidth * 0.5f);
    // On a miss the position stays as it was.
    if (const auto hit = Physics::Raycast({origin, -kUp}, kSurfaceRayLength, MaskOf(kTrackLayer)))
        root.SetPosition(SlerpPoint(root.position(), hit->point + hit->normal * offsetFromGround,
                                    std::clamp(dt * moveHardness, 0.0f, 1.0f)));
    if (glm::length(segment) > 0) {
        const Vec3 facing =
            glm::mix(root.forward(), glm::normalize(segment), std::clamp(dt * rotationHardness, 0.0f, 1.0f));
        // Mixing two opposite directions can cancel out to zero, which gives no heading to look
        // along.
        if (glm::length(facing) > 0)
            root.SetRotation(LookRotation(facing));
    }
    if (std::abs(motion.deviation) > motion.ejectionThresold)
        StartFly();
}

void Movements::FlightStep(float dt)
{
    Object& root = object();
    root.SetPosition(root.position() + root.forward() * motion.flyingSpeed * dt - root.up() * motion.fallSpeed);
    if (TrackWithin(root.position(), -kUp, kLandingRayLength)) {
        run.LandNear(path, root.position());
        motion.onPath = true;
    }
}

void Movements::StartFly()
{
    Object& root = object();
    motion.onPath = false;
    // Pitch is dropped, yaw and roll are kept. The sideways kick below uses the right axis of this
    // new rotation.
    const Vec3 angles = root.eulerAngles();
    root.SetRotation(Euler(0, angles.y, angles.z));
    const float side = motion.deviation >= 0 ? 1.0f : -1.0f;
    root.SetPosition(root.position() + motion.ejectionForce * (side * root.right() + kUp));
}

void Movements::PlayEnd()
{
    Object& root = object();
    Object& end = Object::Create("End");
    end.SetParent(root.parent());
    end.SetPosition(root.position());
    Vec3 scale = end.localScale();
    scale.z *= Random().Range(1.0f, 1.2f);
    end.SetLocalScale(scale);
    // The holder's yaw is the rider's, give or take 5 degrees.
    end.SetLocalEulerAngles({0, root.eulerAngles().y + Random().Range(-5.0f, 5.0f), 0});
    root.SetParent(end);
    SetEnabled(false);
}

}
