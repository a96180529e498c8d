/*
 * Checks rotation conventions, directions without a clear answer, clamped steps and blends, and
 * the bounds of random integers.
 */
#include "base/math.h"
#include "base/random.h"

#include <gtest/gtest.h>

namespace bonko {
namespace {

TEST(Math, EulerAnglesAreLeftHandedAndReadBackInOneTurn)
{
    // These two fix the signs: a positive yaw turns forward to the right, and a positive pitch
    // turns it down.
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    EXPECT_EQ(EulerAngles(kNoRotation), Vec3(0));

    // Angles read back from 0 up to 360, so -10 becomes 350. At a pitch of 90, yaw and roll turn
    // about the same axis, and the turn is read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, -30}, {350, 340, 330}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases)
        EXPECT_LT(glm::distance(EulerAngles(Euler(written)), read), 1e-2f) << written.x << ", " << written.y;
}

TEST(Math, DegenerateDirectionsGiveUsableResults)
{
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
    for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
        // Opposite directions have a zero cross product, so the turn needs some other axis at
        // right angles.
        EXPECT_LT(glm::distance(FromToRotation(direction, -direction) * direction, -direction), 1e-5f);
    }
}

TEST(Math, StepsLandExactlyAndBlendsClamp)
{
    EXPECT_EQ(MoveTowards(Vec3(0.1f), Vec3(0.3f), 5), Vec3(0.3f));
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    EXPECT_EQ(Slerp(kNoRotation, Euler(0, 90, 0), 2), Euler(0, 90, 0));
    // The short way from 350 to 10 leads over zero: 20, not -340.
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Random, IntegerRangesExcludeTheTop)
{
    RandomGenerator random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end instead of failing.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}
}
