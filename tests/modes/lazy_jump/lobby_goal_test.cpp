/*
 * Opens one level for each wording of the goal and checks that the lobby shows exactly that line.
 */
#include <gtest/gtest.h>

#include <string>

#include "playtest/driver.h"
#include "playtest/target.h"

namespace bonko {
namespace {

struct Goal {
    int day;
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Goal;
// failures then name the day.
void PrintTo(const Goal& goal, std::ostream* out)
{
    *out << "day " << goal.day;
}

class LazyJumpLobby : public testing::TestWithParam<Goal> {};

TEST_P(LazyJumpLobby, SaysWhatWinsTheLevel)
{
    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
    // The day fills all three places, so 3 loads LazyJump_Level_3, and the last command holds the
    // text check back until that scene is there.
    game.Play(fmt::format("set lazyJump/currentLevel int {0}\nload LazyJump_Level_{0}\nuntil scene LazyJump_Level_{0}",
                          GetParam().day));
    EXPECT_EQ(playtest::Target("lobbyUI/goal").Text(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, LazyJumpLobby,
                         testing::Values(Goal{1, "Get him to bed!"}, Goal{3, "Get him onto the sofa!"},
                                         Goal{13, "Get him into the bath!"}, Goal{12, "Carry the ball into the net!"},
                                         Goal{16, "Knock the teddy into the net!"}, Goal{11, "Put out the fire!"},
                                         Goal{18, "Put out the fires!"}));

}
}
