/*
 * Works out the root's positions off the track and leaves the rest of the flight to the caller.
 * `Rise` carries its own state from frame to frame, while `Fall` keeps its growing speed in the
 * motion.
 */
#include "modes/tube_race/flight.h"

namespace bonko::TubeRace {
namespace {

constexpr float kRiseSeconds = 0.4f;
constexpr float kRiseSpeedDivisor = 1.5f;
constexpr float kGlideDuringRise = 0.5f;
/// The fall's rate is per frame at 60 frames a second.
constexpr float kFallFrames = 60;

}

Rise::Rise(const Motion& motion, Vec3 rootPosition, Vec3 carPosition)
    : startY(rootPosition.y), riseSpeed(motion.flyingSpeed / kRiseSpeedDivisor), height(motion.ejectionForce),
      carPosition(carPosition)
{}

bool Rise::Step(Vec3& rootPosition, Vec3 forward, float dt)
{
    if (t >= 1)
        return true;
    // `t` is both clock and blend weight: frames of 0.1 s give 0.25, 0.5, 0.75 and 1, so the root
    // closes in faster and faster. The step that reaches 1 still returns false; the next call
    // reports the end.
    t += dt / kRiseSeconds;
    carPosition += forward * riseSpeed * dt;
    const Vec3 target{carPosition.x, startY + height, carPosition.z};
    rootPosition = Lerp(rootPosition, target, t);
    return false;
}

Vec3 GlideDuringRise(const Motion& motion, Vec3 rootPosition, Vec3 forward, float dt)
{
    return rootPosition + forward * (motion.flyingSpeed * kGlideDuringRise * dt);
}

Vec3 Fall(Motion& motion, Vec3 rootPosition, Vec3 forward, Vec3 up, float dt)
{
    motion.fallSpeed = NextFallSpeed(motion.fallSpeed, dt);
    return rootPosition + forward * motion.flyingSpeed * dt - up * (motion.fallSpeed * dt * kFallFrames);
}

}
