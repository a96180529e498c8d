/*
 * Plays an endless mini-game from the home through crash, revive, payment, replay and return,
 * checking score, coins and happiness on the way. The mode's own test supplies the bot, the crash
 * and the readings through virtual methods.
 */
#include "modes/common/run_journey.h"

#include <algorithm>

#include "playtest/target.h"

namespace bonko {

bool RunJourney::IsTappable(const std::string& target) const
{
    return playtest::Target(target).IsTappable();
}

void RunJourney::OpenFromHome(const std::string& tile, const std::string& scene)
{
    game.Play("until scene \"Talking Mode\"");
    Tap("buttonPlay");
    Tap(tile);
    game.Play(fmt::format("until scene \"{}\"", scene));
}

void RunJourney::PlayUntil(const std::function<void()>& botFrame, const std::function<bool()>& condition,
                           double seconds)
{
    // The limit is a number of calls, so it matches the seconds only if botFrame advances the game
    // by one frame each time.
    const int frames = static_cast<int>(seconds / playtest::Driver::kFrameSeconds);
    for (int frame = 0; frame < frames && !condition(); ++frame)
        botFrame();
    // Asks again because the last frame may have met the condition; a failure leaves only this
    // method, not its caller.
    ASSERT_TRUE(condition());
}

void RunJourney::PlayTheWholeRun(const std::string& tile, const std::string& scene)
{
    OpenFromHome(tile, scene);
    const std::int64_t coinsBefore = Coins();
    const float happyBefore = Happiness();
    const auto startTap = [&] { game.Play("until visible tapToStartUI within 10\n tap 0.5,0.5"); };

    startTap();
    PlayUntil([&] { PlayWell(); }, [&] { return Score() >= 20; }, 120);
    CrashNow();
    const int firstScore = Score();
    // The world goes on under the popup while it waits.
    game.Play("until tappable buttonRevive within 5\n wait 60");
    EXPECT_EQ(State(), "ask_revive");
    Tap("buttonRevive");
    FinishAd();

    // He waits for a tap, and goes on with his score.
    startTap();
    PlayUntil([&] { PlayWell(); }, [&] { return Score() >= firstScore + 2; }, 60);
    CrashNow();
    const int score = Score();
    game.Play("until tappable buttonMultiReward within 5");
    EXPECT_FALSE(IsTappable("buttonRevive"));
    // The whole score is paid once, after the second crash; the doubled reward then adds it again,
    // so a score of 22 brings 22 and later 44.
    EXPECT_EQ(Coins(), coinsBefore + score);
    EXPECT_FLOAT_EQ(Happiness(), std::min(100.0f, happyBefore + HappinessFor(score)));
    EXPECT_EQ(HighScore(), score);

    Tap("buttonMultiReward");
    FinishAd();
    game.Wait(3);
    EXPECT_EQ(Coins(), coinsBefore + 2 * score);

    Tap("buttonReplay");
    ASSERT_TRUE(PassAdsUntil([&] { return State() == "lobby"; }));
    EXPECT_EQ(Score(), 0);
    startTap();
    CrashNow();
    Tap("buttonNo");
    Tap("buttonHome");
    ASSERT_TRUE(PassAdsUntil([&] { return ModeIsGone(); }));
    game.Play("until scene \"Talking Mode\"");

    game.Restart();
    // The short replay must not have replaced the best.
    EXPECT_EQ(HighScore(), score);
}

}
