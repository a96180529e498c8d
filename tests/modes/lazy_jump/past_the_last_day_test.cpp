/*
 * Starts the lazy jump mode one level past the last and replays it five times. After a replay the
 * scene must be a level other than the one just played, while the day shown and the stored level
 * stay at the count plus one. The script stores that level before it taps its way in.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/scenes.h"
#include "game/levels/level_loaders.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

bool InALevel()
{
    return Scenes::active().name.starts_with(kLazyJumpLevels.scenePrefix);
}

TEST(LazyJumpPastTheLastDay, EveryReplayLoadsALevelSceneOtherThanTheOneJustPlayed)
{
    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
    game.Play(fmt::format("set lazyJump/currentLevel int {}\n"
                          "until tappable buttonPlay\ntap buttonPlay\n"
                          "until tappable buttonPlay_LazyJump\ntap buttonPlay_LazyJump\n"
                          "until tappable lobbyUI/buttonPlay within 15",
                          kLazyJumpLevels.count + 1));
    ASSERT_TRUE(InALevel()) << Scenes::active().name;
    std::string last = Scenes::active().name;
    std::set<std::string> seen{last};
    for (int replay = 0; replay < 5; ++replay) {
        game.Play("tap buttonPlay\ntap buttonReplay");
        // A reload of the same scene never satisfies this wait, so it fails after 15 seconds.
        ASSERT_TRUE(game.WaitFor([&] { return InALevel() && Scenes::active().name != last; }, 15))
            << "still in " << Scenes::active().name;
        game.Play(fmt::format("until tappable lobbyUI/buttonPlay within 15\nexpect text textLevel \"Day {}\"",
                              kLazyJumpLevels.count + 1));
        last = Scenes::active().name;
        seen.insert(last);
    }
    // Two levels taking turns would pass the check in the loop; a third name rules that out.
    EXPECT_GT(seen.size(), 2u);
    EXPECT_EQ(LazyJumpDI::CurrentLevel(), kLazyJumpLevels.count + 1);
}

}
}
