/*
 * Tests the vehicle's motion rules as plain functions on a Motion value, with no scene or frames
 * involved. A test takes a tuned Motion from Raceable, overrides the fields that matter and calls
 * a function with a time step in seconds. The functions cover acceleration, progress along the
 * path, ejection, falling, landing and the body's pose on the wall.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/motion.h"
#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {
namespace {

// Returns a fresh value per call, so changes made in one case cannot leak into the next.
Motion Raceable()
{
    Motion motion;
    motion.MaxSpeed = Tuning::kMaxSpeed;
    motion.acclearionRate = Tuning::kAcceleration;
    motion.tobogganWidth = Tuning::kTobogganWidth;
    motion.ejectionThresold = Tuning::kEjectionThreshold;
    motion.isStart = true;
    return motion;
}

TEST(TubeRaceMotionTest, SpeedClimbsOnlyAfterTheStartAndASpeedAboveTheCapDropsToItAtOnce)
{
    Motion motion = Raceable();
    motion.isStart = false;
    Accelerate(motion, 1);
    // The vehicle already has a speed of 5 before the start, and it stays there until isStart is
    // set.
    EXPECT_FLOAT_EQ(motion.speed, 5);

    motion.isStart = true;
    Accelerate(motion, 1);
    EXPECT_FLOAT_EQ(motion.speed, 15);

    // The cap is a clamp, not a braking force: a hundredth of a second is enough to go from 70 to
    // the limit.
    motion.speed = 70;
    Accelerate(motion, 0.01f);
    EXPECT_FLOAT_EQ(motion.speed, Tuning::kMaxSpeed);
}

TEST(TubeRaceMotionTest, RidingOnTheWallCostsASixthAndAFinishedVehicleParksInItsSlot)
{
    Motion centre = Raceable();
    centre.speed = 30;
    AdvanceOnPath(centre, 1);
    EXPECT_FLOAT_EQ(centre.distanceTravelled, 30);

    Motion wall = Raceable();
    wall.speed = 30;
    wall.deviation = -1;
    wall.speedMultiplicator = 2;
    AdvanceOnPath(wall, 1);
    // 30 with a multiplier of 2 gives 60 in one second; the wall takes a sixth, 10, and leaves 50.
    EXPECT_FLOAT_EQ(wall.distanceTravelled, 50);

    Motion finished = Raceable();
    finished.speed = 30;
    finished.distanceTravelled = 95;
    finished.isfinish = true;
    finished.finishDistanceTravelled = 100;
    // At speed 30 the vehicle would reach 125, but it stops at its slot at 100.
    AdvanceOnPath(finished, 1);
    EXPECT_FLOAT_EQ(finished.distanceTravelled, 100);
}

TEST(TubeRaceMotionTest, OnlyADeviationStrictlyPastTheThresholdEjectsAndNeverInANoFlyZone)
{
    struct Case {
        float deviation;
        bool canFly;
        bool ejects;
    };
    // The sign of the deviation does not matter, its size does: 0.9 stays on the track and -0.91
    // leaves it.
    for (const Case& c : {Case{0.9f, true, false}, Case{-0.91f, true, true}, Case{0.95f, false, false}}) {
        Motion motion = Raceable();
        motion.deviation = c.deviation;
        motion.canFly = c.canFly;
        EXPECT_EQ(WantsEjection(motion), c.ejects) << c.deviation << " " << c.canFly;
    }
}

TEST(TubeRaceMotionTest, TheFallGrowsToItsLimitAndALandingBoostEndsOnTheFixedCap)
{
    EXPECT_FLOAT_EQ(NextFallSpeed(Tuning::kFallSpeed, 1), 0.4f);
    EXPECT_FLOAT_EQ(NextFallSpeed(0.52f, 1), Tuning::kFallLimit);

    Motion motion = Raceable();
    motion.MaxSpeed = 44;
    motion.fallSpeed = 0.5f;
    // Speed and cap both become the old cap plus 10, so the boost acts at once whatever the speed
    // was. The fall speed is cleared for the next flight.
    StartLandingBoost(motion);
    EXPECT_FLOAT_EQ(motion.speed, 54);
    EXPECT_FLOAT_EQ(motion.MaxSpeed, 54);
    EXPECT_TRUE(motion.landBoost);
    EXPECT_FLOAT_EQ(motion.fallSpeed, 0);

    // Ending the boost sets the cap; the speed follows at the next Accelerate call.
    EndLandingBoost(motion);
    EXPECT_FLOAT_EQ(motion.MaxSpeed, Tuning::kCapAfterBoost);
    EXPECT_FALSE(motion.landBoost);
    Accelerate(motion, 0.01f);
    EXPECT_FLOAT_EQ(motion.speed, Tuning::kCapAfterBoost);
}

TEST(TubeRaceMotionTest, ALandingResumesOnTheSideTheCarCameDownAndNoHigherThanThreeQuartersUpTheWall)
{
    const Vec3 ahead = kForward;
    EXPECT_FLOAT_EQ(LandDeviation({2, 0, 0}, {0, 0, 0}, ahead), 2 * 0.77f / 4.15f);
    EXPECT_FLOAT_EQ(LandDeviation({-2, 0, 0}, {0, 0, 0}, ahead), -2 * 0.77f / 4.15f);
    // Height counts too: the distance is about 4.162, which scales to 0.772 and is cut to 0.75.
    // The sideways 4.04 alone would give 0.7496.
    EXPECT_FLOAT_EQ(LandDeviation({4.04f, 1, 0}, {0, 0, 0}, ahead), 0.75f);
    EXPECT_FLOAT_EQ(LandDeviation({0, 0, 0}, {0, 0, 0}, ahead), 0);
}

TEST(TubeRaceMotionTest, TheBodyRollsOntoTheWallAndTiltsHarderOnTheStartLineHighUp)
{
    EXPECT_FLOAT_EQ(WallRoll(-0.5f), -11.25f);
    EXPECT_FLOAT_EQ(WallOffset(-0.5f), 0.2f);
    const PreRacePose high = PoseBeforeStart(0.5f);
    // The roll jumps between the two samples: 0.5 gives 35 degrees per unit of deviation, 0.48
    // gives 10.
    EXPECT_FLOAT_EQ(high.roll, 17.5f);
    EXPECT_FLOAT_EQ(high.offsetFromGround, 0.18f);
    EXPECT_FLOAT_EQ(PoseBeforeStart(0.48f).roll, 4.8f);
}

}
}
