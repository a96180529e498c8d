/*
 * Checks on plain numbers how a waypoint run advances along a list of points and how SlerpPoint
 * blends between two positions.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/waypoint_follower.h"

namespace bonko::TubeRace {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(TubeRaceWaypointFollowerTest, TheWaypointFollowerPassesEachPointAndStopsForGoodAtTheLast)
{
    const std::vector<Vec3> run{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}};
    WaypointRun follower;
    int ends = 0;
    for (int frame = 0; frame < 100; ++frame)
        ends += follower.Advance(run, 0.1f);
    // The results of all the frames are summed, so a follower that reported its end again would
    // give more than 1.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(follower.actualWaypoint, 2);
    ExpectNear(follower.posOnPath, {2, 0, 2});

    // Landing takes a finished follower back to the nearest point: the squared distances are
    // 27.02, 26.62 and 27.02, so index 1 is chosen.
    follower.LandNear(run, {0.9f, 5, 1.1f});
    EXPECT_EQ(follower.actualWaypoint, 1);
}

TEST(TubeRaceWaypointFollowerTest, TheRiderEasesOntoTheSurfaceAlongAnArcNotAChord)
{
    struct Case {
        Vec3 from, to;
        float t;
        Vec3 expected;
    };
    // Halfway round a quarter circle of radius 10 each axis is 10 × 0.7071, where a chord would
    // give 5 and 5. Points in one direction, or with one at the origin, span no arc and blend
    // straight: halfway from 2 to 6 is 4.
    for (const Case& c : {Case{{10, 0, 0}, {0, 10, 0}, 0, {10, 0, 0}}, Case{{10, 0, 0}, {0, 10, 0}, 1, {0, 10, 0}},
                          Case{{10, 0, 0}, {0, 10, 0}, 0.5f, {7.0711f, 7.0711f, 0}},
                          Case{{2, 0, 0}, {6, 0, 0}, 0.5f, {4, 0, 0}}, Case{{0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}}})
        ExpectNear(SlerpPoint(c.from, c.to, c.t), c.expected);
}

}
}
