/*
 * Steps the camera's framing logic by hand at a fixed 50 frames a second, with no engine running.
 * Events such as a take-off, the finish or a shake are queued on the camera, and later steps write
 * their effect into the body and noise that the fixture owns.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/camera_framing.h"

namespace bonko::TubeRace {
namespace {

constexpr float kFrame = 1.0f / 50;

struct TubeRaceCameraTest : testing::Test {
    CameraManagement camera;
    CameraRig::Body body{.followOffset = CameraManagement::kOnTrackOffset};
    CameraRig::Noise noise;

    void Run(float seconds)
    {
        // Adding a half rounds to the nearest frame count, so 0.24 s gives 12 steps even if the
        // division comes out just under 12.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame)
            camera.Step(kFrame, body, noise);
    }
};

TEST_F(TubeRaceCameraTest, ATakeOffWaitsBeforeRisingLandsExactlyOnTheFlightOffsetAndSwingsTheYawFree)
{
    body.yawDamping = 1.5f;
    camera.PlayerFlyLand(true);
    EXPECT_FALSE(camera.motionBlur());
    Run(0.24f);
    EXPECT_EQ(body.followOffset, CameraManagement::kOnTrackOffset);
    Run(0.2f);
    EXPECT_FLOAT_EQ(body.yawDamping, 0);
    EXPECT_GT(body.followOffset.y, 7);
    EXPECT_LT(body.followOffset.y, 8);
    Run(3);
    EXPECT_EQ(body.followOffset, CameraManagement::kFlyingOffset);

    camera.PlayerFlyLand(false);
    Run(kFrame);
    EXPECT_TRUE(camera.motionBlur());
    EXPECT_FLOAT_EQ(body.yawDamping, 1.5f);
}

TEST_F(TubeRaceCameraTest, TheFinishStopsAFlightBlendAfterItsDelayAndTakesASecond)
{
    camera.PlayerFlyLand(false);
    camera.PlayerFlyLand(true);
    camera.RaceFinish(CameraManagement::kFinishOffset, 0.5f);
    Run(0.4f);
    EXPECT_FALSE(camera.motionBlur());
    Run(1.2f);
    // The delay of 0.5 s and the blend of 1 s end at 1.5 s, and 1.6 s have run by now.
    EXPECT_EQ(body.followOffset, CameraManagement::kFinishOffset);
    Run(3);
    EXPECT_EQ(body.followOffset, CameraManagement::kFinishOffset);
}

TEST_F(TubeRaceCameraTest, TheEndOfAnyShakeStillsTheCameraEvenUnderANewerOne)
{
    camera.ShakeCamera(2, 0.2f);
    Run(kFrame);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 2);
    Run(0.1f);
    camera.ShakeCamera(0.6f, 1);
    Run(kFrame);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 0.6f);
    // The first shake ends 0.2 s after it began, which falls inside this run. The newer one began
    // at about 0.12 s and would have lasted another second, yet the gain drops to 0.
    Run(0.15f);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 0);
}

}
}
