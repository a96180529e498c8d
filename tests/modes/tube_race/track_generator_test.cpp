/*
 * Checks the track's geometry on plain data, with no scene. Modules are placed link by link from
 * the anchor, the start module last, and the points are listed from the start module back;
 * followers then advance along such a list. The tests offer one module type or none, so the random
 * generator has no say in the result.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/track_generator.h"
#include "modes/tube_race/waypoint_follower.h"

namespace bonko::TubeRace {
namespace {

/// A straight module 10 long whose end turns the next one a quarter to the right.
const ModuleLayout kBend{.path = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}, .endLinkPosition = {0, 0, 10}, .endLinkYaw = 90};
// Its waypoints lie 1 above its origin, so its first point differs from the end of the bend before
// it, and both stay in the run.
const ModuleLayout kStart{.path = {{0, 1, 0}, {0, 1, 4}}, .endLinkPosition = {0, 0, 4}};
// The odd waypoint must never turn up in a run; only the end link counts, and it shifts everything
// by 2 along z.
const ModuleLayout kAnchor{.path = {{7, 7, 7}}, .endLinkPosition = {0, 0, 2}};

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(TubeRaceTrackGeneratorTest, ALengthOfOnePlacesOnlyTheStartModuleOnTheAnchorWhichGivesNoPoints)
{
    TobogganPlan generator;
    generator.length = 1;
    RandomGenerator random;
    const ModuleLayout types[] = {kBend};
    generator.Build({.module = &kAnchor}, types, kStart, random);
    ASSERT_EQ(generator.TotalPath().size(), 2u);
    ExpectNear(generator.TotalPath()[0], {0, 1, 2});
    ExpectNear(generator.TotalPath()[1], {0, 1, 6});
}

TEST(TubeRaceTrackGeneratorTest, TheRunStartsAtTheStartModuleTurnsAtEachLinkAndKeepsSharedPointsOnce)
{
    TobogganPlan generator;
    generator.length = 3;
    RandomGenerator random;
    const ModuleLayout types[] = {kBend};
    generator.Build({.module = &kAnchor}, types, kStart, random);
    // Placed: bend at (0,0,2), bend turned 90 at (0,0,12), start turned 180 at (10,0,12).
    const std::vector<Vec3> expected{{10, 1, 12}, {10, 1, 8}, {0, 0, 12}, {5, 0, 12},
                                     {10, 0, 12}, {0, 0, 2},  {0, 0, 7}};
    const std::vector<Vec3>& run = generator.TotalPath();
    // Two points of the start and three of each bend make 8; the bends share (0, 0, 12), which
    // leaves 7.
    ASSERT_EQ(run.size(), expected.size());
    for (size_t i = 0; i < run.size(); ++i)
        ExpectNear(run[i], expected[i]);
}

TEST(TubeRaceTrackGeneratorTest, RidersSpawnFromTheFirstPointASixthOfTheFirstSegmentApart)
{
    TobogganPlan generator;
    generator.length = 1;
    RandomGenerator random;
    generator.Build({.module = &kAnchor}, {}, kStart, random);
    ExpectNear(generator.SpawnOneCharacter(), {0, 1, 2});
    ExpectNear(generator.SpawnOneCharacter(), {0, 1, 2 + 4.0f / 6});
}

TEST(TubeRaceTrackGeneratorTest, TheWaypointFollowerPassesEachPointAndStopsForGoodAtTheLast)
{
    const std::vector<Vec3> run{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}};
    WaypointRun follower;
    int ends = 0;
    // The run is 4 long, so about 40 steps finish it. The remaining calls must neither move the
    // follower nor report the end again, which keeps the sum at 1.
    for (int frame = 0; frame < 100; ++frame)
        ends += follower.Advance(run, 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(follower.actualWaypoint, 2);
    ExpectNear(follower.posOnPath, {2, 0, 2});

    // Landing may move the follower back. The squared distance is 26.62 to the middle point and
    // 27.02 to either of the others.
    follower.LandNear(run, {0.9f, 5, 1.1f});
    EXPECT_EQ(follower.actualWaypoint, 1);
}

TEST(TubeRaceTrackGeneratorTest, TheRiderEasesOntoTheSurfaceAlongAnArcNotAChord)
{
    struct Case {
        Vec3 from, to;
        float t;
        Vec3 expected;
    };
    // Half way round a quarter turn the point keeps its distance of 10, where a chord would give
    // (5, 5, 0). Points in one direction blend their lengths, 2 and 6 to 4. The origin has no
    // direction, so the last case moves in a straight line.
    for (const Case& c : {Case{{10, 0, 0}, {0, 10, 0}, 0, {10, 0, 0}}, Case{{10, 0, 0}, {0, 10, 0}, 1, {0, 10, 0}},
                          Case{{10, 0, 0}, {0, 10, 0}, 0.5f, {7.0711f, 7.0711f, 0}},
                          Case{{2, 0, 0}, {6, 0, 0}, 0.5f, {4, 0, 0}}, Case{{0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}}})
        ExpectNear(SlerpPoint(c.from, c.to, c.t), c.expected);
}

}
}
