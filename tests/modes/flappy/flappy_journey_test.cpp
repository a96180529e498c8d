#include <optional>

#include "data/records/mode_records.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/physics/rigidbody.h"
#include "modes/common/run_journey.h"
#include "modes/flappy/flappy_bird_mode.h"

namespace bonko {
namespace {

/// Half a pipe's depth and the character's radius: until then a pipe is still to be passed.
constexpr float kPassDepth = 0.6f + 0.5f;
/// Below the gap's middle, since a hop carries him up by about 2.5.
constexpr float kAimBelowMiddle = 0.9f;
constexpr Vec2 kTapPoint{540, 900};
/// How far from a gap's middle he may be while in it, and how far a hop lifts him.
constexpr float kSafeInGap = 2.1f;
constexpr float kHopRise = 2.6f;
/// A hop while still rising a little climbs faster, for a gap much higher than the last.
constexpr float kTapBelowSpeed = 2;

/// Taps whenever he sinks below the next gap's middle.
class FlappyBot {
public:
    explicit FlappyBot(playtest::Driver& game) : game(game) {}

    static Ref<FlappyBirdMode> Mode() { return Scenes::FindComponent<FlappyBirdMode>(); }

    void Fly()
    {
        const Ref<FlappyBirdMode> mode = Mode();
        const Vec3 at = mode->character->object().position();
        // Towards the gap after the one he is in, without leaving the one he is in.
        std::optional<float> inside;
        float aim = 0;
        for (const Ref<Object>& cell : mode->pipeSpawner->ListCell()) {
            const Vec3 pipe = cell->position();
            if (std::abs(pipe.z - at.z) < kPassDepth)
                inside = pipe.y;
            if (pipe.z - kPassDepth > at.z) {
                aim = pipe.y - kAimBelowMiddle;
                break;
            }
        }
        if (inside)
            aim = std::clamp(aim, *inside - kSafeInGap, *inside + kSafeInGap - kHopRise);
        if (at.y < aim && mode->character->rigidbody->velocity().y < kTapBelowSpeed)
            game.Tap(kTapPoint);
        else
            game.Step();
    }
    /// Falls to the floor.
    void Drop() { game.Step(); }

private:
    playtest::Driver& game;
};

class FlappyJourneyTest : public RunJourney {
protected:
    FlappyBot bot{game};

    int Score() const { return FlappyBot::Mode()->score; }
    std::string_view State() const { return FlappyBot::Mode()->mainGraph.CurrentStateName(); }
    void StartTap() { game.Play("until visible tapToStartUI within 10\n tap 0.5,0.5"); }
    void CrashNow()
    {
        PlayUntil([&] { bot.Drop(); }, [&] { return State() != "playing"; }, 30);
    }
};

TEST_F(FlappyJourneyTest, ABotScoresTwentyRevivesAfterAMinuteIsPaidDoublesReplaysAndGoesHome)
{
    OpenFromHome("buttonPlay_FlappyBird", "Flappy Bird");
    const std::int64_t coinsBefore = Coins();
    const float happyBefore = Happiness();

    StartTap();
    PlayUntil([&] { bot.Fly(); }, [&] { return Score() >= 20; }, 120);
    CrashNow();
    const int firstScore = Score();
    // He drifts on past the last pipe while the popup waits.
    game.Play("until tappable buttonRevive within 5\n wait 60");
    EXPECT_EQ(State(), "ask_revive");
    Tap("buttonRevive");
    FinishAd();

    StartTap();
    PlayUntil([&] { bot.Fly(); }, [&] { return Score() >= firstScore + 2; }, 60);
    CrashNow();
    const int score = Score();
    game.Play("until tappable buttonMultiReward within 5");
    EXPECT_FALSE(IsTappable("buttonRevive"));
    EXPECT_EQ(Coins(), coinsBefore + score);
    EXPECT_FLOAT_EQ(Happiness(), std::min(100.0f, happyBefore + static_cast<float>(score)));
    EXPECT_EQ(FlappyBirdModeDI::HighScore(), score);

    Tap("buttonMultiReward");
    FinishAd();
    game.Wait(3);
    EXPECT_EQ(Coins(), coinsBefore + 2 * score);

    Tap("buttonReplay");
    PassAdsUntil([&] { return State() == "lobby"; });
    EXPECT_EQ(Score(), 0);
    StartTap();
    CrashNow();
    Tap("buttonNo");
    Tap("buttonHome");
    PassAdsUntil([&] { return Scenes::FindComponent<FlappyBirdMode>() == nullptr; });
    game.Play("until scene \"Talking Mode\"");

    game.Restart();
    EXPECT_EQ(FlappyBirdModeDI::HighScore(), score);
}

}
}
