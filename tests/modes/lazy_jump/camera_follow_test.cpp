/*
 * Runs the same chase twice with different frame lengths and compares where the camera ends up, so
 * that its motion depends on the time simulated and not on the frame rate.
 */
#include <gtest/gtest.h>

#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "modes/lazy_jump/camera_follow.h"
#include "modes/lazy_jump/player.h"
#include "support/engine_test.h"

namespace bonko::LazyJump {
namespace {

class CameraFollowTest : public EngineTest {
protected:
    /// Where the camera is after ten physics steps, run in frames of the given length.
    static Vec3 ChaseFor(int frames, double frameSeconds)
    {
        Object& character = Object::Create("character");
        character.Add<Player>();
        character.SetPosition({4, 2, 0});
        Object& camera = Object::Create("camera");
        camera.Add<CameraFollow>();
        RunFrames();
        for (int frame = 0; frame < frames; ++frame)
            RunFrame(frameSeconds);
        return camera.position();
    }
};

TEST_F(CameraFollowTest, ASlowFrameMovesTheCameraAsFarAsTheSameStepsInQuickFrames)
{
    // Both runs last 0.2 seconds, as 10 frames of 0.02 or 5 of 0.04, so each slow frame has to
    // cover two physics steps.
    const Vec3 quick = ChaseFor(10, 0.02);
    Restart();
    const Vec3 slow = ChaseFor(5, 0.04);
    EXPECT_NEAR(slow.x, quick.x, 1e-3f);
    EXPECT_NEAR(slow.y, quick.y, 1e-3f);
    EXPECT_NEAR(slow.z, quick.z, 1e-3f);
}

}
}
