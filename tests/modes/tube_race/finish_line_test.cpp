/*
 * Checks the arrival bookkeeping and the progress bar's fill without a scene. One finish order is
 * shared by successive crossings, so the order of the calls decides the place, and a crossing also
 * rewrites the motion it is given.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/finish_line.h"

namespace bonko::TubeRace {
namespace {

TEST(TubeRaceFinishTest, ThirdAcrossParksInTheThirdSlotAtThirtyOneAndOnlyTheFirstPlaysTheEffect)
{
    FinishOrder finish;
    Motion first, second, third;
    third.MaxSpeed = 60;
    EXPECT_TRUE(finish.Cross(first, 500).playsFinishParticle);
    EXPECT_FALSE(finish.Cross(second, 504).playsFinishParticle);
    const FinishOrder::Arrival arrival = finish.Cross(third, 508);
    EXPECT_EQ(arrival.place, 3);
    EXPECT_FLOAT_EQ(arrival.lane, 0.3f);
    EXPECT_FALSE(arrival.playsFinishParticle);
    EXPECT_TRUE(third.isfinish);
    EXPECT_FLOAT_EQ(third.finishDistanceTravelled, 508);
    EXPECT_FLOAT_EQ(third.speed, 31);
    EXPECT_FLOAT_EQ(third.MaxSpeed, 31);
}

TEST(TubeRaceFinishTest, TheProgressBarStaysFullPastTheFinish)
{
    EXPECT_FLOAT_EQ(ProgressFill(250, 1000), 0.25f);
    EXPECT_FLOAT_EQ(ProgressFill(1040, 1000), 1);
    // A track of length 0 counts as complete, so the fill stays defined without a division by 0.
    EXPECT_FLOAT_EQ(ProgressFill(10, 0), 1);
}

}
}
