/*
 * Checks the rules for contact between two vehicles by calling the bump functions directly on
 * hand-built motions, with no engine running. Side contact yields a yes or no and a signed push,
 * while contact from behind returns the kind of bump and rewrites the speeds of both motions in
 * place.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/bumps.h"

namespace bonko::TubeRace {
namespace {

Motion Moving(float sideways, bool finished = false)
{
    Motion motion;
    motion.absDeviationAcceleration = sideways;
    motion.isfinish = finished;
    // The speed starts below the maximum, so a speed-up has room to show.
    motion.MaxSpeed = 48;
    motion.speed = 40;
    return motion;
}

TEST(TubeRaceBumpsTest, OnlyAFasterUnfinishedSidewaysMoverPushesAndItPushesAwayFromTheBumper)
{
    // The second motion is the one that pushes, and equal sideways movement is not enough.
    EXPECT_FALSE(PushesSideways(Moving(0.02f), Moving(0.02f)));
    EXPECT_TRUE(PushesSideways(Moving(0.01f), Moving(0.02f)));
    EXPECT_FALSE(PushesSideways(Moving(0.01f), Moving(0.02f, true)));

    const BumpValues values;
    EXPECT_NEAR(SidePush(BumperType::LeftBumper, Moving(0.02f), values), 0.2f, 1e-3f);
    EXPECT_NEAR(SidePush(BumperType::RightBumper, Moving(0.02f), values), -0.2f, 1e-3f);
}

TEST(TubeRaceBumpsTest, RearBumpsTradeSpeedsEjectDuringABoostAndLeaveFinishedVehiclesAlone)
{
    Motion behind = Moving(0);
    Motion ahead = Moving(0);
    EXPECT_EQ(RunIntoOpponent(behind, ahead), RearBump::SpeedUp);
    EXPECT_FLOAT_EQ(ahead.speed, 48);
    EXPECT_FLOAT_EQ(behind.speed, 43.5f);

    Motion boosted = Moving(0);
    boosted.landBoost = true;
    Motion victim = Moving(0);
    EXPECT_EQ(RunIntoOpponent(boosted, victim), RearBump::Eject);
    EXPECT_FLOAT_EQ(victim.speed, 40);

    Motion finished = Moving(0, true);
    // The earlier call could change the motion it was given, so the boosted vehicle is rebuilt
    // before it meets a finished one.
    boosted = Moving(0);
    boosted.landBoost = true;
    EXPECT_EQ(RunIntoOpponent(boosted, finished), RearBump::Nothing);

    Motion opponent = Moving(0);
    Motion player = Moving(0);
    opponent.MaxSpeed = 50;
    EXPECT_EQ(OpponentRunsIntoPlayer(opponent, player), RearBump::SpeedUp);
    EXPECT_FLOAT_EQ(player.speed, 47.5f);
    EXPECT_FLOAT_EQ(opponent.speed, 43);
}

}
}
