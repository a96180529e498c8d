/*
 * Checks that a smooth path through points is measured by arc length, and how it treats distances
 * beyond its ends and input without a direction. A helix serves as the curved case because its
 * length is known exactly; a straight line set in the world by its object serves for the ends.
 */
#include "engine/core/object.h"
#include "engine/paths/spline_path.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using PathTest = EngineTest;

/// A helix of radius 20 whose turns lie 6 apart, through points that are unevenly spaced.
std::vector<Vec3> Helix()
{
    std::vector<Vec3> points;
    for (int i = 0; i <= 48; ++i) {
        // Odd points run 3 degrees ahead, so the steps alternate between 18 and 12 degrees. The 48
        // steps of 15 make two full turns.
        const float degrees = 15.0f * i + (i % 2 ? 3 : 0);
        points.push_back(Euler(0, degrees, 0) * kForward * 20.0f + kUp * (degrees / 60));
    }
    return points;
}

TEST_F(PathTest, DistanceIsArcLengthAndCanBeFoundAgain)
{
    const BezierPath path{Helix()};
    // Unrolled, a turn is the long side of a right triangle with sides 2 * pi * 20 and 6.
    EXPECT_NEAR(path.length(), 2 * std::hypot(2 * kPi * 20, 6), 0.3f);
    for (const Vec3& point : Helix())
        EXPECT_LT(glm::distance(path.PointAt(path.ClosestDistance(point), EndOfPath::Stop), point), 1e-3f);

    // Chords of half a unit must measure the same everywhere, though the points are uneven.
    // Stopping 1 short of the end keeps the farther sample on the path.
    for (float distance = 0.3f; distance < path.length() - 1; distance += 1.7f) {
        const Vec3 step = path.PointAt(distance + 0.5f) - path.PointAt(distance);
        const Quat rotation = path.RotationAt(distance + 0.25f);
        EXPECT_NEAR(glm::length(step), 0.5f, 1e-3f);
        EXPECT_LT(Angle(rotation * kForward, step), 0.5f);
        // The path may climb but never rolls sideways.
        EXPECT_NEAR((rotation * kRight).y, 0, 1e-4f);
        // Two units up is still nearer to its own turn than to the next one, 6 above.
        EXPECT_NEAR(path.ClosestDistance(path.PointAt(distance) + path.RotationAt(distance) * kUp * 2.0f), distance,
                    0.05f);
    }
}

TEST_F(PathTest, EndsLoopReverseOrStop)
{
    Object& object = Object::Create("path");
    auto& path = object.Add<SplinePath>();
    // The repeated point must add neither length nor a kink: the path is 10 long.
    path.SetPoints(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 10}});
    // The yaw of 90 degrees turns the local z axis to the world's x, so each result reads as 100
    // plus the distance.
    object.SetPose({{100, 0, 0}, Euler(0, 90, 0)});

    const struct {
        float distance, loop, reverse, stop;
    } cases[] = {{3, 3, 3, 3}, {13, 3, 7, 10}, {24, 4, 4, 10}, {-2, 8, 2, 0}, {-13, 7, 7, 0}};
    // Loop repeats every 10 and Reverse every 20. For 13 that means 3 going round again, 20 - 13 =
    // 7 on the way back, and 10 when stopped.
    for (const auto& [distance, loop, reverse, stop] : cases) {
        EXPECT_NEAR(path.PointAt(distance, EndOfPath::Loop).x, 100 + loop, 1e-3f) << distance;
        EXPECT_NEAR(path.PointAt(distance, EndOfPath::Reverse).x, 100 + reverse, 1e-3f) << distance;
        EXPECT_NEAR(path.PointAt(distance, EndOfPath::Stop).x, 100 + stop, 1e-3f) << distance;
    }
    EXPECT_NEAR(path.ClosestDistance({104, 7, 7}), 4, 1e-3f);
    EXPECT_NEAR(path.ClosestDistance({500, 0, 0}), 10, 1e-3f);
}

TEST_F(PathTest, DegeneratePathsAreLoggedAndGiveNoNaN)
{
    const Vec3 spot{1, 2, 3};
    const struct {
        std::vector<Vec3> points;
        int errors;
    } cases[] = {{{}, 1}, {{spot}, 1}, {{spot, spot}, 1}, {{spot, Vec3{NAN}}, 1}, {{spot, kUp, spot}, 0}};
    // A point of NaN does not count as a distinct one. A path that returns to its start is fine,
    // since the point between differs.
    for (const auto& [points, errors] : cases) {
        const BezierPath path{points};
        EXPECT_EQ(log.TakeErrors("two distinct points"), errors);
        for (const float distance : {-1.0f, 0.0f, path.length() / 2}) {
            // NaN or infinity in either term carries into the sum, so one check covers both.
            EXPECT_TRUE(std::isfinite(glm::length(path.PointAt(distance)) + path.ClosestDistance(kRight)));
            EXPECT_NEAR(glm::length(path.RotationAt(distance)), 1, 1e-4f);
        }
    }
}

}
}
