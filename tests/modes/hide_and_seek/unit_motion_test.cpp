/*
 * Checks the plain calculations behind moving units: a step by the stick, a timed turn, the noise
 * a seeker remembers and the time left as text. Each is called with fixed numbers and needs no
 * scene.
 */
#include <gtest/gtest.h>

#include "modes/hide_and_seek/hearing.h"
#include "modes/hide_and_seek/time_left.h"
#include "modes/hide_and_seek/unit_motion.h"

namespace bonko::HideAndSeek {
namespace {

TEST(HideAndSeekPlayerStep, TurnsTowardTheStickAndMovesOnlyAlongItsFacing)
{
    // Facing +z with the stick straight down: turns on the spot.
    const PlayerStep back = StepPlayer(0, {0, -1}, 10, 5, 0.02f);
    EXPECT_EQ(back.move, Vec2(0, 0));
    EXPECT_GT(std::abs(DeltaAngle(0, back.yaw)), 1);

    // Stick along the facing: full speed along +z.
    const PlayerStep ahead = StepPlayer(0, {0, 1}, 10, 5, 0.1f);
    // Speed 5 for 0.1 seconds gives 0.5.
    EXPECT_NEAR(ahead.move.y, 0.5f, 1e-5);
    EXPECT_NEAR(ahead.move.x, 0, 1e-5);

    // Right at half deflection while facing +z: turns toward +x and creeps, slowed by the 90° still to turn.
    const PlayerStep half = StepPlayer(45, {0.5f, 0}, 10, 5, 0.1f);
    EXPECT_GT(half.yaw, 45);
    EXPECT_GT(half.move.x, 0);
    // Half deflection straight ahead would give 0.5 * 5 * 0.1 = 0.25; the bound is half of that.
    EXPECT_LT(glm::length(half.move), 0.5f * 5 * 0.1f * 0.5f);
}

TEST(HideAndSeekTurn, EndsForEitherSignAndAtOnceForNone)
{
    struct Case {
        float angle;
        float halfwayYaw;
        float duration;
    };
    for (const Case c : {Case{90, 55, 0.3f}, Case{-90, -35, 0.3f}, Case{0, 10, 0}}) {
        SCOPED_TRACE(c.angle);
        // From yaw 10 at 300 degrees a second, 90 degrees take 0.3 seconds and pass 10 + 45 = 55
        // halfway.
        const Turn turn(10, c.angle, 300);
        EXPECT_NEAR(turn.YawAt(c.duration / 2), c.halfwayYaw, 1e-4);
        // A turn of no length is done at time 0, so it has no earlier moment to check.
        EXPECT_FALSE(c.duration > 0 && turn.IsDone(c.duration * 0.99f));
        EXPECT_TRUE(turn.IsDone(c.duration));
        EXPECT_NEAR(turn.YawAt(c.duration + 1), 10 + c.angle, 1e-4);
    }
}

TEST(HideAndSeekHearing, ASeekerKeepsTheNearestNoise)
{
    const Vec2 seeker{0, 0};
    Vec2 remembered{0, 0};
    remembered = RememberNoise(remembered, {12, 0}, seeker);
    remembered = RememberNoise(remembered, {0, 8}, seeker);
    remembered = RememberNoise(remembered, {-10, 0}, seeker);
    EXPECT_EQ(remembered, Vec2(0, 8));
    // At an equal distance of 8 the noise already remembered stays.
    EXPECT_EQ(RememberNoise(remembered, {8, 0}, seeker), Vec2(0, 8));
    // The zero vector stands for no noise, which is why the first noise above is taken whatever
    // its distance.
    EXPECT_FALSE(RemembersNoise({0, 0}));
}

TEST(HideAndSeekTimeLeft, CountsDownFromTheDurationAndNeverShowsASecondTooMany)
{
    EXPECT_EQ(TimeLeftText(RemainingTime(2, 45, 2)), "0:45");
    EXPECT_EQ(TimeLeftText(RemainingTime(0.1f, 45, 0.1f + 0.0001f)), "0:45");
    // 45 - 35.5 leaves 9.5 seconds, shown rounded up.
    EXPECT_EQ(TimeLeftText(RemainingTime(2, 45, 37.5f)), "0:10");
    EXPECT_EQ(TimeLeftText(RemainingTime(2, 45, 80)), "0:00");
    // Minutes are not split off.
    EXPECT_EQ(TimeLeftText(120), "0:120");
}

}
}
