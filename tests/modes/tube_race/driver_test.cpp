/*
 * Drives one opponent's decision logic directly, with plain motions for itself and the player. An
 * update compares the two distances and may move the opponent along the track, choose a new target
 * speed and lane, or return true to ask for a landing. Long time steps make the timed retargets
 * fall due at once.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/driver.h"

namespace bonko::TubeRace {
namespace {

/// An opponent whose retarget is due on its next frame, and the player it races.
struct TubeRaceDriverTest : testing::Test {
    Motion own;
    Motion player;
    Driver driver;
    // The fixed seed makes the random choices the same on each run, but the tests still check
    // ranges where a value is drawn.
    RandomGenerator random{7};

    void SetUp() override
    {
        own.MaxSpeed = 48;
        own.isStart = true;
        player.isStart = true;
        driver.Begin(own);
        // A first short update gets the start out of the way, so the 5 s steps in the tests reach
        // a retarget.
        driver.Update(own, player, 0.01f, random);
    }
};

TEST_F(TubeRaceDriverTest, APlayerMoreThanThirtyAheadPullsTheOpponentUpBehindAndSetsItChasing)
{
    player.distanceTravelled = 1000;
    // 31 behind is past the limit of 30. The opponent lands 20 to 29 behind the player, and its
    // target speed is 10 above its maximum of 48.
    own.distanceTravelled = 969;
    driver.Update(own, player, 5, random);
    EXPECT_GE(own.distanceTravelled, 971);
    EXPECT_LE(own.distanceTravelled, 980);
    EXPECT_FLOAT_EQ(driver.targetMaxSpeed(), 58);
}

TEST_F(TubeRaceDriverTest, APlayerExactlyThirtyAheadDoesNotPullAndAnOpponentFarAheadSlowsDown)
{
    player.distanceTravelled = 1000;
    own.distanceTravelled = 970;
    driver.Update(own, player, 5, random);
    EXPECT_FLOAT_EQ(own.distanceTravelled, 970);
    EXPECT_GE(driver.targetMaxSpeed(), 47);
    EXPECT_LE(driver.targetMaxSpeed(), 49);

    // 16 ahead of the player, which lowers the target to 3 below the maximum of 48.
    own.distanceTravelled = 1016;
    driver.Update(own, player, 5, random);
    EXPECT_FLOAT_EQ(driver.targetMaxSpeed(), 45);
}

TEST_F(TubeRaceDriverTest, AFlyingOpponentFarFromThePlayerIsPutBackAndLandedAtOnce)
{
    own.onPath = false;
    player.distanceTravelled = 500;
    // 81 away triggers the return to the player, while the 79 tried below leaves the flight alone.
    own.distanceTravelled = 419;
    EXPECT_TRUE(driver.Update(own, player, 5, random));
    EXPECT_LT(own.distanceTravelled, 481);

    own.distanceTravelled = 421;
    EXPECT_FALSE(driver.Update(own, player, 5, random));
    EXPECT_FLOAT_EQ(own.distanceTravelled, 421);
}

TEST_F(TubeRaceDriverTest, ABumpHoldsTheRetargetsAndTheLanesStayInsideTheEjectionThreshold)
{
    own.deviationModifAuthorization = false;
    player.distanceTravelled = 1000;
    driver.Update(own, player, 5, random);
    EXPECT_FLOAT_EQ(own.distanceTravelled, 0);

    own.deviationModifAuthorization = true;
    // Lanes are drawn at random, so many retargets are sampled to catch a rare value beyond 0.8.
    for (int i = 0; i < 200; ++i) {
        driver.Update(own, player, 5, random);
        EXPECT_LE(std::abs(driver.targetDeviation()), 0.8f);
    }
}

TEST_F(TubeRaceDriverTest, AfterThePlayerFinishesUnfinishedOpponentsArePutWellBehindIt)
{
    player.isfinish = true;
    player.distanceTravelled = 1000;
    own.distanceTravelled = 990;
    const float deviation = own.deviation;
    driver.Update(own, player, 5, random);
    // 130 to 139 behind the player, although the opponent was only 10 behind.
    EXPECT_GE(own.distanceTravelled, 861);
    EXPECT_LE(own.distanceTravelled, 870);
    EXPECT_FLOAT_EQ(own.deviation, deviation);
}

}
}
