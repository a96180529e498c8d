/*
 * Plays whole tube races from the home's selector and checks what the result screens pay and which
 * scene follows. Each test drives a journey: OpenFromHome saves a level and enters its race, the
 * bot rides it in a chosen style, and the result screen is reached through whatever ads come
 * first. Coins and happiness are read before the ride, because the payouts are checked as
 * differences from that start. Where the outcome depends on the race, several seeds or levels are
 * tried, and the test fails only if none gives the place it needs.
 */
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "game/levels/level_loaders.h"
#include "modes/common/home_journey.h"
#include "modes/tube_race/tube_race_bot.h"
#include "playtest/target.h"

namespace bonko::TubeRace {
namespace {

// Seeds 1 to 8 are tried in turn, and the loops stop at the first one that gives the race the test
// needs.
constexpr int kSeeds = 8;
using Style = TubeRaceBot::Style;

/// The tube race played from the home's selector, through its result screens and ads.
class TubeRaceJourney : public HomeJourney {
public:
    explicit TubeRaceJourney(std::uint64_t seed) : HomeJourney({.launch = {.scene = "Talking Mode"}, .seed = seed}) {}

    // The target is looked up inside the condition, so each check sees the screen as it is at that
    // moment.
    bool PassAdsUntilTappable(const std::string& target)
    {
        return PassAdsUntil([&] { return playtest::Target(target).IsTappable(); });
    }

    /// The saved level, from the home's tile; gives the scene it opened.
    std::string OpenFromHome(int level)
    {
        // Waiting for the home first lets one journey call this again after a race; the level must
        // be saved before the taps that open the race.
        game.Play(fmt::format("until scene \"Talking Mode\"\n set tubeRace/currentLevel int {}", level));
        Tap("buttonPlay");
        Tap("buttonPlay_TubeRace");
        // Only the prefix is compared, because a saved level past the last one opens a scene that
        // cannot be named beforehand.
        EXPECT_TRUE(game.WaitFor([] { return Scenes::active().name.starts_with(kTubeRaceLevels.scenePrefix); }));
        const std::string scene = Scenes::active().name;
        // A press on the loading screen does not start the race.
        game.Play(fmt::format("until scene {}\n wait 1", scene));
        return scene;
    }

    // The base class is constructed first, so the game handed to the bot already exists.
    TubeRaceBot bot{game};
};

TEST(TubeRaceJourneyTest, FirstPlacePaysAHundredAndFiftyDoubledByAnAdAndTwentyHappinessAndLeadsOn)
{
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        TubeRaceJourney run(seed);
        run.OpenFromHome(1);
        const std::int64_t coins = TubeRaceJourney::Coins();
        const float happy = TubeRaceJourney::Happiness();
        run.bot.Ride(Style::Dodge);
        // A race that was not won shows nothing about the payout, so the next seed starts a fresh
        // journey.
        if (TubeRaceBot::Place() != 1)
            continue;
        ASSERT_TRUE(run.PassAdsUntilTappable("buttonNext"));
        EXPECT_EQ(TubeRaceJourney::Coins(), coins + 150);
        // Happiness stops at 100: a journey that starts at 90 must end at 100, not 110.
        EXPECT_FLOAT_EQ(TubeRaceJourney::Happiness(), std::min(100.0f, happy + 20));
        EXPECT_EQ(TubeRaceDI::CurrentLevel(), 2);
        run.Tap("buttonX2WinReward");
        run.FinishAd();
        run.game.Wait(1);
        // The ad pays the 150 a second time: a start of 40 coins gives 190 on the result screen
        // and 340 here.
        EXPECT_EQ(TubeRaceJourney::Coins(), coins + 300);
        EXPECT_FALSE(playtest::Target("buttonX2WinReward").IsVisible());
        run.Tap("buttonNext");
        EXPECT_TRUE(run.PassAdsUntil([] { return Scenes::active().name == "TubeRace_Level_2"; }));
        return;
    }
    FAIL() << "no seed won level 1";
}

TEST(TubeRaceJourneyTest, ALowerPlacePaysFiveHappinessAndReplaysTheSameLevel)
{
    TubeRaceJourney run(1);
    for (int level = 1; level <= kTubeRaceLevels.count; ++level) {
        const std::string scene = run.OpenFromHome(level);
        const float happy = TubeRaceJourney::Happiness();
        run.bot.Ride(Style::Still);
        // Neither a wreck nor a first place leads to the screen under test, so the rider goes
        // home, where OpenFromHome can begin the next level.
        if (TubeRaceBot::Wrecked() || TubeRaceBot::Place() == 1) {
            run.game.Play("load \"Talking Mode\"");
            continue;
        }
        ASSERT_TRUE(run.PassAdsUntilTappable("notNumberOneUI/buttonReplay"));
        run.game.Play("expect event not_number_one_tube_race");
        EXPECT_FLOAT_EQ(TubeRaceJourney::Happiness(), std::min(100.0f, happy + 5));
        EXPECT_EQ(TubeRaceDI::CurrentLevel(), level);
        run.Tap("notNumberOneUI/buttonReplay");
        EXPECT_TRUE(run.PassAdsUntil([&] { return Scenes::active().name == scene && TubeRaceBot::Rider(); }));
        return;
    }
    FAIL() << "the still rider won every level";
}

TEST(TubeRaceJourneyTest, AWreckOffTheWallPaysFiveHappinessAndReplaysTheSameLevel)
{
    TubeRaceJourney run(1);
    const std::string scene = run.OpenFromHome(5);
    const float happy = TubeRaceJourney::Happiness();
    run.bot.Ride(Style::Wall);
    // The rest of the test depends on this level and riding style ending in a wreck, so anything
    // else stops it here.
    ASSERT_TRUE(TubeRaceBot::Wrecked());
    ASSERT_TRUE(run.PassAdsUntilTappable("loseUI/buttonReplay"));
    run.game.Play("expect event lose_tube_race");
    EXPECT_FLOAT_EQ(TubeRaceJourney::Happiness(), std::min(100.0f, happy + 5));
    EXPECT_EQ(TubeRaceDI::CurrentLevel(), 5);
    run.Tap("loseUI/buttonReplay");
    EXPECT_TRUE(run.PassAdsUntil([&] { return Scenes::active().name == scene && TubeRaceBot::Rider(); }));
}

TEST(TubeRaceJourneyTest, DuringTheLandingBoostRammingARiderThrowsItOffTheTrack)
{
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        TubeRaceJourney run(seed);
        run.OpenFromHome(8);
        run.bot.Ride(Style::Ram, {}, [&] { return run.game.log().Contains("Rammed"); });
        // A ride may also end with no ram, so the log decides whether this seed counts or the next
        // one is tried.
        if (run.game.log().Contains("Rammed"))
            return;
    }
    FAIL() << "no ram on any seed";
}

TEST(TubeRaceJourneyTest, PastTheLastLevelEachLoadIsARandomLevelOtherThanTheOneJustPlayed)
{
    TubeRaceJourney run(3);
    std::string last;
    std::set<std::string> seen;
    for (int load = 0; load < 6; ++load) {
        const std::string scene = run.OpenFromHome(kTubeRaceLevels.count + 1);
        // On the first pass there is no earlier scene to clash with; from the second on, the same
        // level may not come twice running.
        EXPECT_NE(scene, last);
        seen.insert(scene);
        last = scene;
        run.game.Play("load \"Talking Mode\"");
    }
    // Switching back and forth between two levels would pass the check above, so six loads must
    // show at least three different scenes.
    EXPECT_GT(seen.size(), 2u);
    // Opening a random level must not overwrite the saved number, which stays one past the last.
    EXPECT_EQ(TubeRaceDI::CurrentLevel(), kTubeRaceLevels.count + 1);
}

}
}
