/*
 * Plays each level of the mode from its menu to the end of the match, first with the bot hiding
 * and then seeking. One driver serves all the levels of a role, so the progress made on one level
 * carries over to the next.
 */
#include <gtest/gtest.h>

#include "content/modes/hide_and_seek/bot.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "modes/hide_and_seek/progress.h"

namespace bonko::HideAndSeek {
namespace {

class HideAndSeekLevels : public testing::TestWithParam<Role> {
protected:
    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
};

TEST_P(HideAndSeekLevels, EachLevelIsPlayedToItsEndByJoystickAlone)
{
    int wins = 0;
    for (int level = 1; level <= HideAndSeekDI::MAX_LEVEL; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Bot bot(game, level, GetParam());
        bot.ExpectAllReachable();
        bot.Start();
        EXPECT_TRUE(bot.Play());
        // A win moves the current level past the one just played, so the comparison adds 1 for a
        // win and 0 for a loss.
        wins += HideAndSeekDI::CurrentLevel() > level;
        CloseTheAdUntilShown(game, {"winUI", "loseUI"});
    }
    // Hiding can be lost to the seekers' luck; seeking everyone in time is always possible.
    if (GetParam() == Role::Seek) {
        EXPECT_EQ(wins, HideAndSeekDI::MAX_LEVEL);
    } else {
        EXPECT_GT(wins, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothRoles, HideAndSeekLevels, testing::Values(Role::Hide, Role::Seek),
                         [](const auto& info) { return info.param == Role::Hide ? "Hide" : "Seek"; });

}
}
