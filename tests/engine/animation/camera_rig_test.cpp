/*
 * Drives a camera rig over simulated frames and checks where the camera stands, where it looks and
 * what reaches its lens. The fixture gives the rig one car both to follow and to aim at, so a test
 * moves the car, runs frames and reads the camera's pose. Shake is read from the Camera component
 * instead, since the pose must stay untouched by it.
 */
#include "engine/animation/camera_rig.h"

#include <set>

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest()
    {
        rig.follow = rig.lookAt = car;
        rig.body.followOffset = {0, 3, -10};
    }

    Object& car = Object::Create("car");
    Object& camera = Object::Create("camera");
    CameraRig& rig = camera.Add<CameraRig>();
};

TEST_F(CameraRigTest, KeepsItsOffsetInTheChosenFrameAndAims)
{
    car.SetPose({{100, 0, 0}, Euler(0, 90, 180)});
    // The car faces +x and is rolled onto its back. World adds the offset as it stands: (100, 3,
    // -10). Yaw takes just the heading, so 10 behind becomes x = 90. Target takes the roll as
    // well, so 3 above becomes 3 below.
    const std::pair<CameraRig::Frame, Vec3> cases[] = {{CameraRig::Frame::World, {100, 3, -10}},
                                                       {CameraRig::Frame::Yaw, {90, 3, 0}},
                                                       {CameraRig::Frame::Target, {90, -3, 0}}};
    for (const auto& [frame, place] : cases) {
        rig.body.frame = frame;
        RunFrames();
        EXPECT_LT(glm::distance(camera.position(), place), 1e-3f);
        EXPECT_LT(Angle(camera.forward(), car.position() - place), 0.1f);
    }
}

TEST_F(CameraRigTest, StartsInPlaceThenLagsAlikeAtAnyFrameRate)
{
    rig.body.damping = Vec3(2);
    for (const int framesPerSecond : {30, 120}) {
        car.SetPosition({0, 0, 0});
        // Without this the second pass would begin with the camera still near x = 90.
        rig.Snap();
        RunFrames();
        EXPECT_NEAR(camera.position().x, 0, 1e-3f);

        car.SetPosition({100, 0, 0});
        for (int frame = 0; frame < framesPerSecond; ++frame)
            RunFrame(1.0 / framesPerSecond);
        // One second at damping 2 leaves a tenth of the gap: 100 - 10 = 90, in 30 steps or in 120.
        EXPECT_NEAR(camera.position().x, 90, 0.01f);
    }
}

TEST_F(CameraRigTest, AShakeMovesThePictureAndNeverTheCameraEvenOnceItsTargetIsGone)
{
    const Camera& lens = camera.Add<Camera>();
    RunFrames();
    DestroyNow(car);
    // Taken with the target already gone and compared exactly below, so the least shake leaking
    // into the pose fails.
    const Pose calm = camera.pose();
    rig.noise.amplitudeGain = 2;
    std::set<std::pair<int, int>> swings;
    for (int frame = 0; frame < 50; ++frame) {
        RunFrame(1.0 / 60);
        EXPECT_EQ(camera.pose(), calm);
        EXPECT_LE(glm::length(lens.shake), 2 * glm::length(rig.noise.amplitude));
        swings.insert({lens.shakePixels().x, lens.shakePixels().y});
    }
    EXPECT_GT(swings.size(), 10u);

    rig.noise.amplitudeGain = 0;
    RunFrames();
    EXPECT_EQ(lens.shake, Vec2(0));
    EXPECT_EQ(camera.pose(), calm);
}

}
}
