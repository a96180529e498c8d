#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "modes/flappy/flappy_bird_mode.h"
#include "modes/flappy/flappy_camera.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// Where the camera stands along the flight, against where it follows him from.
float LagAlongTheFlight()
{
    const Ref<FlappyCamera> camera = Scenes::FindComponent<FlappyCamera>();
    const Ref<FlappyBirdMode> mode = Scenes::FindComponent<FlappyBirdMode>();
    return camera->object().position().z - (mode->character->object().position().z + camera->followOffset.z);
}

TEST(FlappyCameraTest, AReplayAfterALongWaitOnThePopupsFramesHimAtOnceAndFlyingStillGlides)
{
    playtest::Driver game({.launch = {.scene = "Flappy Bird"}});
    // He falls, and drifts on along the course while the popups wait.
    game.Play("until visible tapToStartUI\n tap 0.5,0.5\n until tappable buttonNo within 20\n wait 20\n"
              "tap buttonNo\n until tappable buttonReplay within 10\n wait 1\n tap buttonReplay\n"
              "until visible tapToStartUI within 10\n wait 0.1");
    EXPECT_NEAR(LagAlongTheFlight(), 0, 0.1f);

    // In flight it trails him by a little, closing the gap smoothly rather than jumping.
    game.Play("tap 0.5,0.5\n wait 0.5");
    EXPECT_LT(LagAlongTheFlight(), -0.1f);
    EXPECT_GT(LagAlongTheFlight(), -3);
}

}
}
