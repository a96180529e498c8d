#pragma once

#include "base/math.h"

// How a vehicle moves along the race path, apart from the scene: the player's and the opponents' followers share it.
namespace bonko::TubeRace {

/// A follower's state along the path. The defaults are the components' own; a level sets the raceable ones.
struct Motion {
    /// False during a flight.
    bool onPath = true;
    float speed = 5;
    float MaxSpeed = 7;
    float acclearionRate = 5;
    float distanceTravelled = 0;
    float startDistance = 0;
    float finishDistanceTravelled = 0;
    /// -1 the left wall, 0 the centre, +1 the right wall.
    float deviation = 0;
    float _lastDeviation = 0;
    /// How far `deviation` moved in the last step; the faster mover wins a side bump.
    float absDeviationAcceleration = 0;
    float tobogganWidth = 2;
    float speedMultiplicator = 1;
    float ejectionThresold = 0.9f;
    float ejectionForce = 12;
    float flyingSpeed = 1;
    float fallSpeed = 1;
    bool deviationModifAuthorization = true;
    bool istransation = false;
    bool landed = false;
    bool landBoost = false;
    bool isStart = false;
    bool isfinish = false;
    bool canFly = true;
};

/// The speed climbs to the cap once the race has started, in flight too; a speed above the cap drops to it at once.
void Accelerate(Motion& motion, float dt);

/// Moves along the path; riding high on the wall costs up to a sixth of the speed. A finished vehicle stops in its
/// slot.
void AdvanceOnPath(Motion& motion, float dt);

/// Strictly past the threshold, and only where flying is allowed.
bool WantsEjection(const Motion& motion);

/// Ends every step: what the bumpers read.
void RecordDeviation(Motion& motion);

/// The body's roll onto the wall, degrees.
float WallRoll(float deviation);
/// The body's height above the surface at that deviation.
float WallOffset(float deviation);
/// The sideways distance from the path's centre line at that deviation.
float SideOffset(const Motion& motion);

/// The tilted pose on the start line.
struct PreRacePose {
    float yawOffset;
    float roll;
    float offsetFromGround;
};
PreRacePose PoseBeforeStart(float deviation);

/// The fall's rate after one more frame.
float NextFallSpeed(float fallSpeed, float dt);

/// The deviation to resume at after landing at `car`, facing `carForward`, beside the path point `onPath`.
float LandDeviation(Vec3 car, Vec3 onPath, Vec3 carForward);

/// The player's landing: the cap and the speed rise by 10 for the boost, and the next fall starts from rest.
void StartLandingBoost(Motion& motion);
/// The end of the boost sets the cap to a fixed value.
void EndLandingBoost(Motion& motion);

}
