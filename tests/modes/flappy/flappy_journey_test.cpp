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

    int Score() const override { return FlappyBot::Mode()->score; }
    std::string_view State() const override { return FlappyBot::Mode()->mainGraph.CurrentStateName(); }
    void PlayWell() override { bot.Fly(); }
    void CrashNow() override
    {
        PlayUntil([&] { bot.Drop(); }, [&] { return State() != "playing"; }, 30);
    }
    int HighScore() const override { return FlappyBirdModeDI::HighScore(); }
    float HappinessFor(int score) const override { return static_cast<float>(score); }
    bool ModeIsGone() const override { return Scenes::FindComponent<FlappyBirdMode>() == nullptr; }
};

TEST_F(FlappyJourneyTest, ABotScoresTwentyRevivesAfterAMinuteIsPaidDoublesReplaysAndGoesHome)
{
    // After his minute on the popup he has drifted past the last pipe.
    PlayTheWholeRun("buttonPlay_FlappyBird", "Flappy Bird");
}

}
}
