/*
 * Holds the movement rules as free functions that work on a `Motion` or on plain values and leave
 * scene objects to the caller. In a race step the caller accelerates, advances or falls, and
 * records the deviation last. A landing turns a world position back into a deviation and starts a
 * boost, which the caller must end.
 */
#include "modes/tube_race/motion.h"

#include <cmath>

#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {
namespace {

constexpr float kWallSpeedLoss = 6;
constexpr float kLandingReach = 4.15f;
constexpr float kLandingScale = 0.77f;
constexpr float kLandingMaxDeviation = 0.75f;

}

void Accelerate(Motion& motion, float dt)
{
    if (motion.isStart)
        motion.speed = std::min(motion.speed + motion.acclearionRate * dt, motion.MaxSpeed);
}

void AdvanceOnPath(Motion& motion, float dt)
{
    // At deviation 0.6 the factor is 0.9, on either wall.
    const float wallFactor = 1 - std::abs(motion.deviation) / kWallSpeedLoss;
    motion.distanceTravelled += dt * motion.speed * motion.speedMultiplicator * wallFactor;
    if (motion.isfinish && motion.distanceTravelled >= motion.finishDistanceTravelled)
        motion.distanceTravelled = motion.finishDistanceTravelled;
}

bool WantsEjection(const Motion& motion)
{
    return std::abs(motion.deviation) > motion.ejectionThresold && motion.canFly;
}

void RecordDeviation(Motion& motion)
{
    motion.absDeviationAcceleration = std::abs(motion._lastDeviation - motion.deviation);
    motion._lastDeviation = motion.deviation;
}

float WallRoll(float deviation)
{
    // A square that keeps its sign: 0.5 rolls 11.25 degrees, -1 rolls -45.
    return 45 * deviation * std::abs(deviation);
}

float WallOffset(float deviation)
{
    return 0.4f * std::abs(deviation);
}

float SideOffset(const Motion& motion)
{
    return motion.deviation * motion.tobogganWidth * 0.5f;
}

PreRacePose PoseBeforeStart(float deviation)
{
    const bool onTheWall = std::abs(deviation) > 0.48f;
    return {.yawOffset = -10 * deviation,
            .roll = (onTheWall ? 35.0f : 10.0f) * deviation,
            .offsetFromGround = onTheWall ? 0.18f : 0.035f};
}

float NextFallSpeed(float fallSpeed, float dt)
{
    return std::min(fallSpeed + Tuning::kFallGrowth * dt, Tuning::kFallLimit);
}

float LandDeviation(Vec3 car, Vec3 onPath, Vec3 carForward)
{
    const Vec3 away = car - onPath;
    // The sign of the angle about world up from `away` to the forward axis: negative when the car lies to the right
    // of its heading.
    const float turn = glm::dot(glm::cross(away, carForward), kUp);
    // Two units to the right of the path gives about 0.37. From about 4 units on the cap of 0.75
    // holds, which is below the default ejection threshold.
    const float side = turn > 0 ? -1.0f : 1.0f;
    return side * std::min(glm::length(away) * kLandingScale / kLandingReach, kLandingMaxDeviation);
}

void StartLandingBoost(Motion& motion)
{
    motion.MaxSpeed += Tuning::kBoostExtraSpeed;
    // The speed takes the cap just raised, so a vehicle still gaining speed gets the full boost at
    // once.
    motion.speed = motion.MaxSpeed;
    motion.landBoost = true;
    motion.fallSpeed = 0;
}

void EndLandingBoost(Motion& motion)
{
    // The speed itself is left alone; the next `Accelerate` brings it down to this cap.
    motion.MaxSpeed = Tuning::kCapAfterBoost;
    motion.landBoost = false;
}

}
