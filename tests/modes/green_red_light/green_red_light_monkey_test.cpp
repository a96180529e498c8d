#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "game/popups/popup_overlay_all.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

constexpr std::string_view kScene = "Squid Game - Green Red Light";

TEST(GreenRedLightMonkeyTest, RandomPlayLogsNoErrorAndNeverLeavesTheInputBlocked)
{
    constexpr int kStretch = 10;
    constexpr int kSeconds = 90;
    for (const std::uint64_t seed : {1, 2, 3}) {
        playtest::Driver game{{.launch = {.scene = std::string(kScene)}, .seed = seed}};
        // The home's other mini-games are not built yet, and the monkey may wander there.
        game.Play("allow \"Unknown scene\"");
        for (int played = 0; played < kSeconds; played += kStretch) {
            game.Play(fmt::format("monkey {}", kStretch));
            if (Scenes::active().name != kScene)
                game.Play(fmt::format("load \"{}\"", kScene));
            // The endings block input for a while, and never for good.
            EXPECT_TRUE(game.WaitFor([] { return PopupOverlayAll::showQueueCount() == 0; }, 8))
                << "seed " << seed << " after " << played + kStretch << " s";
        }
        game.Quit();
    }
}

}
}
