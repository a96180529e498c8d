/*
 * Feeds the steering hand-made finger input in fixed steps of a 60th of a second, with no scene
 * behind it. Drags move a target deviation that the vehicle's own deviation follows over the
 * frames; in flight the finger turns the vehicle instead. Each test presses before it drags,
 * because the press starts the steering.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/steering.h"

namespace bonko::TubeRace {
namespace {

constexpr float kFrame = 1.0f / 60;

struct TubeRaceSteeringTest : testing::Test {
    Motion vehicle;
    Steering steering;

    void Press(float x) { steering.Update(vehicle, {.pressed = true, .x = x}, kFrame); }
    void Drag(float x, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            steering.Update(vehicle, {.x = x}, kFrame);
    }
};

TEST_F(TubeRaceSteeringTest, TheFirstPressStartsTheRaceAndADragMovesTheVehicleAcrossButNeverPastTheSteeringLimit)
{
    EXPECT_FALSE(vehicle.isStart);
    Press(100);
    EXPECT_TRUE(vehicle.isStart);
    EXPECT_FLOAT_EQ(vehicle.deviation, 0);

    // Right in pixels is right in the tube; a long hard drag stops just short of the wall.
    for (int i = 1; i <= 600; ++i)
        Drag(100 + 50.0f * i);
    // The target is clamped to the limit exactly, while the vehicle only closes in on it, hence
    // the tolerance below.
    EXPECT_FLOAT_EQ(steering.targetDeviation, 0.98f);
    EXPECT_NEAR(vehicle.deviation, 0.98f, 1e-3f);
}

TEST_F(TubeRaceSteeringTest, LettingGoSlidesTheVehicleBackToTheCentre)
{
    Press(0);
    for (int i = 1; i <= 60; ++i)
        Drag(20.0f * i);
    const float high = vehicle.deviation;
    ASSERT_GT(high, 0.1f);
    // The drag ended at 20 * 60 = 1200, and the finger position stays there, so the slide back
    // comes from the release and not from movement.
    steering.Update(vehicle, {.released = true, .x = 1200}, kFrame);
    Drag(1200, 60 * 3);
    EXPECT_LT(vehicle.deviation, high / 2);
    EXPECT_GT(vehicle.deviation, 0);
}

TEST_F(TubeRaceSteeringTest, WhileControlIsPausedTheDragDoesNothingAndAFinishedVehicleDriftsToItsLane)
{
    Press(0);
    steering.permitControl = false;
    Drag(500, 10);
    EXPECT_FLOAT_EQ(vehicle.deviation, 0);

    // `permitControl` is still false: the drift to the finishing lane does not depend on the
    // player's control.
    vehicle.isfinish = true;
    steering.finishDeviation = -0.3f;
    Drag(500, 60 * 20);
    EXPECT_NEAR(vehicle.deviation, -0.3f, 1e-3f);
}

TEST_F(TubeRaceSteeringTest, InFlightTheDragTurnsTheVehicleAndRollsTheBodyWithinThirtyDegrees)
{
    Press(0);
    vehicle.onPath = false;
    steering.Update(vehicle, {.x = 0}, kFrame);
    EXPECT_FLOAT_EQ(steering.Update(vehicle, {.x = 30}, kFrame), 30);

    EXPECT_FLOAT_EQ(steering.FlyRotation(30, true, 0.5f), 9 * 30 * 0.5f);
    EXPECT_FLOAT_EQ(steering.targetRotation, 0);
    // Unlike the call above, which passes true and leaves the roll target at 0, these build it up
    // until it is held at 30.
    for (int i = 0; i < 100; ++i)
        steering.FlyRotation(200, false, kFrame);
    EXPECT_FLOAT_EQ(steering.targetRotation, 30);
}

}
}
