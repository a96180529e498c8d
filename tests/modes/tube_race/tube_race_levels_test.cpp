/*
 * Rides the tube race levels with a bot and checks that steering can win each one, that long
 * frames drop no rider through the track, and that riding without steering does not win them all.
 * The parameterised tests run once for each level, each on its own seeded driver, while the
 * unsteered test keeps one driver and bot through all the levels.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "game/levels/level_loaders.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/tube_race_bot.h"

namespace bonko::TubeRace {
namespace {

constexpr int kSeedsToWin = 12;

playtest::DriverOptions OnSeed(std::uint64_t seed)
{
    return {.launch = {.scene = "Talking Mode"}, .seed = seed};
}

/// Every level played from its scene, by touch alone.
class TubeRaceLevelsTest : public testing::TestWithParam<int> {
protected:
    /// No rider on the path is below the tube's floor; the count of frames that found one.
    static int RidersThroughTheFloor()
    {
        int below = 0;
        for (const Ref<PathFollowerBase>& rider : Scenes::FindComponents<PathFollowerBase>()) {
            // A rider that is off the path, or has no path or car, offers no height to compare.
            if (!rider->motion.onPath || !rider->racePath || !rider->Car)
                continue;
            const Vec3 centre = rider->racePath->PointAt(rider->motion.distanceTravelled, EndOfPath::Stop);
            // The floor is put 2.5 below the path's centre: with the centre at 10, a car at 7.4
            // counts and one at 7.5 does not.
            below += rider->Car->position().y < centre.y - 2.5f ? 1 : 0;
        }
        return below;
    }
};

TEST_P(TubeRaceLevelsTest, ASteeringBotFinishesAndWinsOnSomeSeed)
{
    const int level = GetParam();
    bool won = false;
    // The first win ends the search, but every seed ridden until then must also finish without a
    // wreck.
    for (std::uint64_t seed = 1; seed <= kSeedsToWin && !won; ++seed) {
        playtest::Driver game(OnSeed(seed));
        TubeRaceBot bot(game);
        bot.Open(level);
        bot.Ride(TubeRaceBot::Style::Dodge);
        ASSERT_TRUE(TubeRaceBot::RaceOver());
        ASSERT_FALSE(TubeRaceBot::Wrecked()) << "seed " << seed;
        won = TubeRaceBot::Place() == 1;
    }
    EXPECT_TRUE(won);
}

TEST_P(TubeRaceLevelsTest, AtTwentyFramesASecondNoRiderFallsThroughTheTrack)
{
    playtest::Driver game(OnSeed(7));
    game.SetFrameSeconds(1.0 / 20);
    TubeRaceBot bot(game);
    bot.Open(GetParam());
    int below = 0;
    // The count adds up over the ride, so a rider found below the floor fails the test even if it
    // is back up by the end.
    bot.Ride(TubeRaceBot::Style::Dodge, [&] { below += RidersThroughTheFloor(); });
    EXPECT_TRUE(TubeRaceBot::RaceOver());
    EXPECT_FALSE(TubeRaceBot::Wrecked());
    EXPECT_EQ(below, 0);
}

// Range leaves out its upper bound, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(Levels, TubeRaceLevelsTest, testing::Range(1, kTubeRaceLevels.count + 1));

TEST(TubeRaceLevelsUnsteered, OneTapAndNoSteeringDoesNotWinEveryLevel)
{
    playtest::Driver game(OnSeed(1));
    TubeRaceBot bot(game);
    int wins = 0;
    for (int level = 1; level <= kTubeRaceLevels.count; ++level) {
        bot.Open(level);
        bot.Ride(TubeRaceBot::Style::Still);
        // A first place counts as a win only if the rider did not wreck.
        wins += TubeRaceBot::Place() == 1 && !TubeRaceBot::Wrecked() ? 1 : 0;
    }
    EXPECT_LT(wins, kTubeRaceLevels.count);
}

}
}
