/*
 * Plays matches through the bot, then works the end screen, the ads and the menu by script, to
 * check what a player is paid, which level comes next and what a reload leaves behind. The bot
 * hands over to the script in ReachEndScreen, which gets past an ad before it waits for the
 * button. The driver belongs to the fixture, so each test has a launch of its own.
 */
#include <gtest/gtest.h>

#include "content/modes/hide_and_seek/bot.h"
#include "data/money/money_di.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/states/game_states.h"
#include "modes/hide_and_seek/view/game_start_behaviour.h"
#include "modes/hide_and_seek/view/level_root.h"

namespace bonko::HideAndSeek {
namespace {

/// Seconds that a rewarded card must stay up to pay.
constexpr double kRewardedSeconds = 3.5;

class HideAndSeekJourney : public testing::Test {
protected:
    /// Past the ad that may come first, to the end screen's buttons.
    void ReachEndScreen(std::string_view button)
    {
        CloseTheAdUntilShown(game, {button});
        game.Play(fmt::format("until tappable {} within 10", button));
    }

    static long Coins() { return MoneyDI::Coin().Amount().ToLong(); }

    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
};

TEST_F(HideAndSeekJourney, AHiderWhoLastsOutIsPaidTheCoinsItTookAndAHundredTwiceForAnAdThenPlaysOn)
{
    Bot bot(game, 1, Role::Hide);
    bot.Start();
    // Read before the match is played, so that the later differences hold just what the match and
    // its ad have paid.
    const long before = Coins();
    ASSERT_TRUE(bot.Play());
    // If the HUD shows 7 coins, the win pays 107 and the ad brings the gain to 214.
    const int total = bot.Coins() + 100;
    ReachEndScreen("buttonNext_Win");
    game.Play(fmt::format("expect text textWinReward \"{}\"", total));
    EXPECT_EQ(Coins(), before + total);
    EXPECT_EQ(HideAndSeekDI::CurrentLevel(), 2);

    game.Play("tap buttonX2WinReward\nuntil tappable buttonCloseAd within 5");
    game.Wait(kRewardedSeconds);
    game.Play(fmt::format("tap buttonCloseAd\nuntil text textWinReward \"{}\" within 3\nexpect not visible "
                          "buttonX2WinReward",
                          2 * total));
    // The ad pays the total once more on top of the first payment, which is why the gain is twice
    // the total and not three times.
    EXPECT_EQ(Coins(), before + 2 * total);

    // The menu must say level 2 right after the win and again after a restart, which shows that
    // the progress was saved.
    game.Play("tap buttonNext_Win\nuntil tappable BtnHide within 20\nexpect text TxtLevelName \"Level "
              "2\"\nrestart\nuntil tappable buttonCloseAd within 10\ntap buttonCloseAd\n"
              "load \"Hide And Seek\"\nuntil tappable BtnHide within 20\nexpect text TxtLevelName \"Level 2\"");
}

TEST_F(HideAndSeekJourney, AFreeHiderFreesACaughtOneForTenCoins)
{
    // The player's hider heads for whoever has been caught.
    bool rescued = false;
    // No single match is sure to offer a rescue, so up to four levels are tried, stopping at the
    // first one seen.
    for (int level = 1; level <= 4 && !rescued; ++level) {
        Bot bot(game, level, Role::Rescue);
        bot.Start();
        // Coins come one at a time, except for a rescue.
        for (int coins = 0; !rescued && !bot.PlayFor(0.1); coins = bot.Coins())
            rescued = bot.Coins() - coins == 10;
        // A rescue leaves the inner loop with the match possibly still running, and then there is
        // no end screen to wait for. After a finished match the current level tells a win from a
        // loss, since the two screens have different buttons.
        if (bot.Ended())
            ReachEndScreen(HideAndSeekDI::CurrentLevel() > level ? "buttonNext_Win" : "buttonReplay_Lose");
    }
    EXPECT_TRUE(rescued);
}

TEST_F(HideAndSeekJourney, ASeekerWhoCatchesEveryoneWins)
{
    Bot bot(game, 3, Role::Seek);
    bot.Start();
    ASSERT_TRUE(bot.Play());
    EXPECT_EQ(bot.Manager()->EnemiesCount(), 0);
    ReachEndScreen("buttonNext_Win");
    EXPECT_EQ(HideAndSeekDI::CurrentLevel(), 4);
}

TEST_F(HideAndSeekJourney, PastTheLastLevelEachVisitPlaysARandomLevelNeverTheOneBefore)
{
    game.Play("set hideAndSeek/currentLevel int 15");
    // No level has this number, so the first visit has nothing to differ from; six visits make
    // five comparisons.
    int last = -1;
    for (int visit = 0; visit < 6; ++visit) {
        game.Play("load \"Hide And Seek\"\nuntil tappable BtnHide within 20\nexpect text TxtLevelName \"Level 15\"");
        // The menu goes on naming the saved level, 15, so the level really being played is taken
        // from the scene's name.
        const int level = GetLevelFromSceneName::Get(Scenes::active().name);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, HideAndSeekDI::MAX_LEVEL);
        EXPECT_NE(level, last);
        last = level;
    }
}

TEST_F(HideAndSeekJourney, UnloadingTheLevelLoadsItAgainAndBringsBackTheMenu)
{
    game.Play("set hideAndSeek/currentLevel int 5\nload \"Hide And Seek\"\nuntil tappable BtnHide within 20");
    // Kept to tell the reloaded scene from the first one: this reference must be empty once the
    // first scene has gone.
    const Ref<Scene> first = Scenes::FindLoaded("HideAndSeek_Level5");
    ASSERT_TRUE(first);
    Injection::Context& context = *Scenes::FindComponent<GameStartBehaviour>()->Context();
    context.Get<States::GameStateManager>().SwitchToState<States::GameUnloadState>();
    // The button has to disappear before it is waited for again, or the old menu would satisfy the
    // second wait.
    game.Play("until not visible BtnHide within 2\nuntil tappable BtnHide within 20\ntap BtnHide\nwait 5");
    EXPECT_FALSE(first);
    const Ref<LevelRoot> level = Scenes::FindComponent<LevelRoot>();
    ASSERT_TRUE(level);
    EXPECT_NE(level->object().scene().buildIndex, -1);
    // A reload that left units out or spawned them twice would break this match of one unit to
    // each point.
    EXPECT_EQ(level->Units.size(), level->listCharacterPoint.size());
}

}
}
