/*
 * Plays a whole race with a bot that steers through the driver's finger. The shared journey
 * decides when to play well, when to crash and what to check, and this code supplies the race's
 * answers. On each call the bot finds the next row, picks a target x and turns the distance to it
 * into a drag.
 */
#include <algorithm>
#include <vector>

#include "data/records/mode_records.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "modes/common/run_journey.h"
#include "modes/race/race_mode.h"

namespace bonko {
namespace {

/// The rocket's collider, and a little air on either side of it.
constexpr float kClearance = 0.45f + 0.25f;
/// The finger's x travel in screen units for a sideways speed of one unit a second, at 60 frames a second.
constexpr float kDragPerSpeed = 100.0f / 2.5f / 60;
// The middle of a screen 1080 units wide, leaving equal room to drag either way.
constexpr Vec2 kFingerHome{540, 900};

/// Steers by dragging a finger to and fro, towards a chosen x on the road.
class RaceBot {
public:
    explicit RaceBot(playtest::Driver& game) : game(game) {}

    static Ref<RaceMode> Mode() { return Scenes::FindComponent<RaceMode>(); }

    /// Through the nearest gap of the next row.
    void Dodge() { SteerTo(GapTarget()); }
    /// Into the next row's first block.
    void Crash()
    {
        // With no row ahead it makes for the middle of the road.
        const auto row = NextRow();
        SteerTo(row.empty() ? 0 : row.front().x);
    }
    void Lift()
    {
        if (game.pressing())
            game.Release();
    }

private:
    struct Block {
        float x;
        float width;
    };

    // Relies on the spawner listing its obstacles from near to far: the first one not yet passed
    // sets the row's z, and the first at another z ends the row.
    std::vector<Block> NextRow() const
    {
        const Ref<RaceMode> mode = Mode();
        // A row stays the next one until it is well behind. With the rocket at z 100 the limit is
        // 99.3, so a block at 98.9, which ends at 99.4, still counts.
        const float z = mode->character->Position().z - kClearance;
        std::vector<Block> row;
        float rowZ = 0;
        for (const auto& info : mode->obstacleSpawner->ListObstacleInfo()) {
            const Vec3 at = info.obstacle->object().position();
            if (at.z + 0.5f < z)
                continue;
            if (row.empty())
                rowZ = at.z;
            if (std::abs(at.z - rowZ) > 0.1f)
                break;
            row.push_back({at.x, info.obstacle->SizeX()});
        }
        return row;
    }

    // Blocks are widened by the clearance, so the gaps are where the rocket's centre may go. With
    // walls at -3 and 3 and a block 2 wide at 0, they are -3 to -1.7 and 1.7 to 3; from x 0.5 the
    // target is 1.7. With no usable gap the rocket keeps its x.
    float GapTarget() const
    {
        const float x = Mode()->character->Position().x;
        const float half = Mode()->character->MoveHorizontalRange() / 2;
        std::vector<Block> row = NextRow();
        std::ranges::sort(row, {}, &Block::x);
        float best = x;
        float bestDistance = 1e9f;
        float from = -half;
        const auto consider = [&](float lo, float hi) {
            // Drops slivers, and also the negative gaps left by a block at the wall or by two that
            // stand close.
            if (hi - lo < 0.05f)
                return;
            const float inGap = std::clamp(x, lo, hi);
            if (std::abs(inGap - x) < bestDistance) {
                bestDistance = std::abs(inGap - x);
                best = inGap;
            }
        };
        for (const Block& block : row) {
            consider(from, block.x - block.width / 2 - kClearance);
            from = block.x + block.width / 2 + kClearance;
        }
        consider(from, half);
        return best;
    }

    void SteerTo(float targetX)
    {
        const float x = Mode()->character->Position().x;
        // The speed grows with the distance and is capped: 1 unit off gives 8, while 2 units off
        // would give 16 and gets 14.
        const float speed = std::clamp(8 * (targetX - x), -14.0f, 14.0f);
        // Near the screen's edge the finger would run out of room, so it is lifted and put back in
        // the middle. That call steers nothing; the next one drags again.
        if (!game.pressing() || game.finger().x < 60 || game.finger().x > 1020) {
            Lift();
            game.Press(kFingerHome);
            return;
        }
        game.MoveTo(game.finger() + Vec2(speed * kDragPerSpeed, 0));
    }

    playtest::Driver& game;
};

class RaceJourneyTest : public RunJourney {
protected:
    RaceBot bot{game};

    int Score() const override { return RaceBot::Mode()->score; }
    std::string_view State() const override { return RaceBot::Mode()->mainGraph.CurrentStateName(); }
    void PlayWell() override { bot.Dodge(); }
    void CrashNow() override
    {
        PlayUntil([&] { bot.Crash(); }, [&] { return State() != "playing"; }, 30);
        // A finger left down would carry over into whatever the journey does after the crash.
        bot.Lift();
    }
    int HighScore() const override { return RaceModeDI::HighScore(); }
    // Whole-number division on purpose of the rule checked: 21 points give 10, not 10.5.
    float HappinessFor(int score) const override { return static_cast<float>(score / 2); }
    bool ModeIsGone() const override { return Scenes::FindComponent<RaceMode>() == nullptr; }
};

TEST_F(RaceJourneyTest, ABotScoresTwentyRevivesAfterAMinuteIsPaidDoublesReplaysAndGoesHome)
{
    PlayTheWholeRun("buttonPlay_BoatRace", "Race");
}

}
}
