/*
 * Plays the mini-game at random and then for ten minutes of repeated levels, looking for input
 * that stays blocked and for objects that pile up.
 */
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
        // Nine stretches of ten seconds, with the input checked after each.
        for (int played = 0; played < kSeconds; played += kStretch) {
            game.Play(fmt::format("monkey {}", kStretch));
            // Random taps can lead out of the mini-game, so it is loaded again to keep the next
            // stretch in it.
            if (Scenes::active().name != kScene)
                game.Play(fmt::format("load \"{}\"", kScene));
            // The endings block input for a while, and never for good.
            EXPECT_TRUE(game.WaitFor([] { return PopupOverlayAll::showQueueCount() == 0; }, 8))
                << "seed " << seed << " after " << played + kStretch << " s";
        }
        game.Quit();
    }
}

TEST(GreenRedLightSoakTest, TenMinutesOfLevelsLeaveTheObjectCountLevel)
{
    constexpr int kMinutes = 10;
    playtest::Driver game{{.launch = {.scene = std::string(kScene)}}};
    std::vector<int> counts;
    for (int minute = 0; minute < kMinutes; ++minute) {
        game.Play(fmt::format("load \"{}\"\nuntil scene \"{}\"\ntap buttonStartPlay\nwait 1", kScene, kScene));
        // Counted at the same moment of each level, a second after its start, so that equal levels
        // give equal counts.
        counts.push_back(Scenes::objectCount());
        // A run through the first green light, and a stand while the field is thinned out; reloaded before the end.
        game.Play("press 0.5,0.55\nmove 0.5,0.62 0.1\nwait 3.3\nrelease\nwait 55");
    }
    // Every count has to equal the first, so even one object left behind by a reload fails.
    EXPECT_EQ(std::ranges::count(counts, counts.front()), kMinutes) << fmt::format("{}", fmt::join(counts, " "));
    game.Quit();
}

}
}
