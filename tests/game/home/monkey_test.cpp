#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "game/popups/popup_overlay_all.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// Seconds of random play per seed; a longer soak sets `BONKO_MONKEY_SECONDS`.
int MonkeySeconds()
{
    const char* seconds = std::getenv("BONKO_MONKEY_SECONDS");
    return seconds ? std::atoi(seconds) : 120;
}

TEST(MonkeyTest, RandomPlayLogsNoErrorAndNeverLeavesTheInputBlocked)
{
    constexpr int kStretch = 10;
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        playtest::Driver game{{.launch = {.scene = "Talking Mode"}, .seed = seed}};
        for (int played = 0; played < MonkeySeconds(); played += kStretch) {
            game.Play(fmt::format("monkey {}", kStretch));
            // Back home now and then, as the other modes have their own tests.
            if (Scenes::active().name != "Talking Mode")
                game.Play("load \"Talking Mode\"");
            // A block lasts as long as what asked for it: an ad, a healing, a popup's animation.
            EXPECT_TRUE(game.WaitFor([] { return PopupOverlayAll::showQueueCount() == 0; }, 8))
                << "seed " << seed << " after " << played + kStretch << " s";
        }
        game.Quit();
    }
}

}
}
