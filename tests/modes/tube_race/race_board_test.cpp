/*
 * Checks the ranking of six vehicles by distance and the speed and lane given to a finisher.
 * BubbleSort reorders an array of pointers and writes rank and text into the counters behind them.
 */
#include <gtest/gtest.h>

#include <array>

#include "modes/tube_race/race_board.h"

namespace bonko::TubeRace {
namespace {

TEST(TubeRaceBoardTest, TheBoardRanksFurthestFirstAndKeepsTiesInTheirLastOrder)
{
    std::array<DistanceCounter, 6> vehicles;
    const std::array<float, 6> distances{10, 40, 40, 5, 60, 40};
    for (size_t i = 0; i < vehicles.size(); ++i)
        vehicles[i].distance = distances[i];
    std::array<DistanceCounter*, 6> board;
    for (size_t i = 0; i < board.size(); ++i)
        board[i] = &vehicles[i];

    BubbleSort(board);
    // Vehicle 4 leads with 60; vehicles 1, 2 and 5 tie at 40 and keep that order; 10 and 5 follow.
    const std::array<int, 6> expected{4, 1, 2, 5, 0, 3};
    for (size_t place = 0; place < board.size(); ++place)
        EXPECT_EQ(board[place], &vehicles[expected[place]]) << place;
    EXPECT_EQ(vehicles[4].text, "1st");
    EXPECT_EQ(vehicles[2].text, "3rd");
    EXPECT_EQ(vehicles[3].text, "6th");
    // Ranks count from 1, so board index 3 is rank 4.
    EXPECT_EQ(vehicles[5].rank, 4);

    // The tied three swap in the board's order, not the vehicles' own.
    std::swap(board[1], board[3]);
    BubbleSort(board);
    EXPECT_EQ(board[1], &vehicles[5]);
    EXPECT_EQ(board[3], &vehicles[1]);
}

TEST(TubeRaceBoardTest, LaterFinishersParkSlowerInAlternatingLanes)
{
    // A place costs 3 in speed: 37, 31 and 22 for first, third and sixth. Odd places here park at
    // 0.3, the even one at -0.3.
    EXPECT_FLOAT_EQ(FinishPlaceOf(1).speed, 37);
    EXPECT_FLOAT_EQ(FinishPlaceOf(1).lane, 0.3f);
    EXPECT_FLOAT_EQ(FinishPlaceOf(3).speed, 31);
    EXPECT_FLOAT_EQ(FinishPlaceOf(3).lane, 0.3f);
    EXPECT_FLOAT_EQ(FinishPlaceOf(6).speed, 22);
    EXPECT_FLOAT_EQ(FinishPlaceOf(6).lane, -0.3f);
}

}
}
