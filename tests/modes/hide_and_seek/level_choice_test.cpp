/*
 * Checks the choice of a level's scene and the filling of the unit rows. The first test hands the
 * same `last` to each call in turn, so a draw is judged against the scene the call before it
 * stored there.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/random.h"
#include "modes/hide_and_seek/level_choice.h"
#include "modes/hide_and_seek/ui/units_holder.h"

namespace bonko::HideAndSeek {
namespace {

TEST(HideAndSeekLevelChoice, PastTheLastSceneALevelDrawsAnyOtherThanTheOneBefore)
{
    int last = -1;
    EXPECT_EQ(ChooseLevelScene(14, last), 14);
    EXPECT_EQ(last, 14);

    // A fixed seed makes the 400 draws repeat from run to run.
    Random() = RandomGenerator(3);
    std::set<int> seen;
    for (int visit = 0; visit < 400; ++visit) {
        // Copied first, because the call overwrites `last`.
        const int before = last;
        const int scene = ChooseLevelScene(15, last);
        ASSERT_NE(scene, before);
        ASSERT_EQ(last, scene);
        seen.insert(scene);
    }
    // Fourteen distinct numbers with 1 and 14 as the ends can only be 1 to 14.
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 14);
}

TEST(HideAndSeekUnitsHolder, FillsTheSeekersGreenRowAndSaysWhenOneIsLeft)
{
    UI::UnitsHolder holder;
    holder.SwitchToMode(true, 4);
    EXPECT_TRUE(holder.SlotShown(3));
    EXPECT_FALSE(holder.SlotShown(4));

    holder.SetCount(3);
    EXPECT_TRUE(holder.OnlyOneLeft());
    EXPECT_TRUE(holder.GreenFilled(2));
    EXPECT_FALSE(holder.YellowFilled(0));
    holder.SetCount(holder.Count() - 1);
    EXPECT_FALSE(holder.OnlyOneLeft());
    EXPECT_FALSE(holder.GreenFilled(2));

    // Hiding uses the yellow row and never says it.
    holder.SwitchToMode(false, 4);
    // The switch drops the count from 2 to 0.
    EXPECT_EQ(holder.Count(), 0);
    holder.SetCount(3);
    EXPECT_TRUE(holder.YellowFilled(2));
    EXPECT_FALSE(holder.OnlyOneLeft());
}

}
}
