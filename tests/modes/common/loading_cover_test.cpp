/*
 * Checks that taps made while the loading cover is up do not start the endless run beneath it.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "modes/common/endless_run_mode.h"
#include "playtest/driver.h"
#include "ui/scenes/scene_transitioner.h"
#include "ui/window/window.h"

namespace bonko {
namespace {

TEST(LoadingCoverTest, TapsOnTheCoverLeaveEachEndlessRunWaitingForATapOfItsOwn)
{
    for (const std::string scene : {"Flappy Bird", "Race"}) {
        playtest::Driver game({.launch = {.scene = "Talking Mode"}});
        game.Play(fmt::format("load \"{}\"\n wait 0.2", scene));
        // As an impatient player hurries the loading screen, until it has gone.
        while (!SceneTransitioner::Default().window->IsClosed())
            game.Play("tap 0.5,0.5");
        game.Play(fmt::format("until scene \"{}\"\n expect visible tapToStartUI", scene));
        const Ref<EndlessRunMode> mode = Scenes::FindComponent<EndlessRunMode>();
        // Still in the lobby, so none of the taps above counted as the one that starts the run.
        EXPECT_EQ(mode->mainGraph.CurrentStateName(), "lobby") << scene;

        // A single tap is enough once the cover has gone.
        game.Play("tap 0.5,0.5");
        EXPECT_EQ(mode->mainGraph.CurrentStateName(), "playing") << scene;
    }
}

}
}
