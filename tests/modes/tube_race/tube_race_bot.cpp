#include "modes/tube_race/tube_race_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "game/levels/level_loaders.h"
#include "modes/tube_race/follower.h"
#include "modes/tube_race/obstacle_control.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"

namespace bonko::TubeRace {
namespace {

constexpr Vec2 kFingerHome{540, 700};
/// How far ahead a block is worth dodging.
constexpr float kLookAhead = 70;
/// How far from a block's lane, in deviations, the vehicle passes it, with room to spare.
constexpr float kBlockClear = 0.5f;
constexpr float kLaneStep = 0.05f;
/// Blocks this close along the path are passed as one row.
constexpr float kRowDepth = 12;
constexpr float kMaxDragPerFrame = 80;
/// A rider ahead is passed this far from its lane, well before the body runs into its back.
constexpr float kRiderLookAhead = 30;
constexpr float kRiderReach = 0.45f;
constexpr float kRiderPass = 0.6f;
constexpr float kMaxLane = 0.8f;
/// Past the ejection threshold.
constexpr float kWallLane = 0.98f;
/// How far ahead a rider may be rammed within the boost.
constexpr float kRamReach = 30;

/// The lanes of the nearest row of blocks ahead that no one has hit yet: those within a few units of the nearest.
std::vector<float> RowAhead(const PathFollower& player)
{
    const SplinePath& path = *player.racePath;
    const float here = player.motion.distanceTravelled;
    std::vector<std::pair<float, float>> ahead;
    for (const Ref<ObstacleControl>& block : Scenes::FindComponents<ObstacleControl>()) {
        const Vec3 at = block->object().position();
        const float along = path.ClosestDistance(at);
        if (block->collided || along < here - 2 || along > here + kLookAhead)
            continue;
        const Vec3 centre = path.PointAt(along, EndOfPath::Stop);
        const Vec3 right = path.RotationAt(along, EndOfPath::Stop) * Vec3{1, 0, 0};
        ahead.emplace_back(along, glm::dot(at - centre, right) / (player.motion.tobogganWidth / 2));
    }
    std::vector<float> row;
    if (ahead.empty())
        return row;
    const float nearest = std::ranges::min_element(ahead)->first;
    for (const auto& [along, lane] : ahead)
        if (along < nearest + kRowDepth)
            row.push_back(lane);
    return row;
}

/// The lane clear of every block of the row that is the shortest move from `now`; a wall lane if none is.
float ClearLane(const std::vector<float>& row, float now)
{
    float best = now > 0 ? kMaxLane : -kMaxLane;
    for (float lane = -kMaxLane; lane <= kMaxLane; lane += kLaneStep) {
        const bool clear = std::ranges::all_of(row, [&](float block) { return std::abs(lane - block) >= kBlockClear; });
        if (clear && std::abs(lane - now) < std::abs(best - now))
            best = lane;
    }
    return best;
}

}

Ref<PathFollower> TubeRaceBot::Rider()
{
    return Scenes::FindComponent<PathFollower>(Search::IncludeInactive);
}

bool TubeRaceBot::Wrecked()
{
    const Ref<PathFollower> player = Rider();
    return player && !player->enabled();
}

bool TubeRaceBot::RaceOver()
{
    const Ref<PathFollower> player = Rider();
    return !player || player->motion.isfinish || Wrecked();
}

int TubeRaceBot::Place()
{
    const Ref<PathFollower> player = Rider();
    return player && player->playerControl ? player->playerControl->steering.finalRank : 6;
}

void TubeRaceBot::Open(int level)
{
    game.Play(fmt::format("set tubeRace/currentLevel int {0}\n load {1}\n until scene {1}\n wait 0.5", level,
                          kTubeRaceLevels.SceneName(level)));
}

float TubeRaceBot::LaneAhead() const
{
    const Ref<PathFollower> player = Rider();
    const float here = player->motion.distanceTravelled;
    if (const std::vector<float> row = RowAhead(*player); !row.empty())
        return ClearLane(row, player->motion.deviation);
    // Past a rider straight ahead, on the side with more room.
    for (const Ref<PathFollowerBase>& rider : Scenes::FindComponents<PathFollowerBase>()) {
        const float gap = rider->motion.distanceTravelled - here;
        if (rider.get() == player.get() || gap < 1 || gap > kRiderLookAhead)
            continue;
        if (std::abs(rider->motion.deviation - player->motion.deviation) < kRiderReach)
            return rider->motion.deviation > 0 ? rider->motion.deviation - kRiderPass
                                               : rider->motion.deviation + kRiderPass;
    }
    return 0;
}

void TubeRaceBot::SteerTo(float deviation)
{
    const Ref<PathFollower> player = Rider();
    if (!player->motion.onPath || !player->playerControl)
        return game.Step();
    const Steering& steering = player->playerControl->steering;
    const float target = std::abs(deviation) >= kWallLane ? deviation : std::clamp(deviation, -kMaxLane, kMaxLane);
    const float dt = static_cast<float>(game.secondsPerFrame());
    const float drag = std::clamp((target - steering.targetDeviation) / (steering.dragControl * dt), -kMaxDragPerFrame,
                                  kMaxDragPerFrame);
    const Vec2 next = game.finger() + Vec2(drag, 0);
    if (next.x < 60 || next.x > 1020) {
        game.Release();
        game.Press(kFingerHome);
        return;
    }
    game.MoveTo(next);
}

std::optional<float> TubeRaceBot::RiderAhead(float within) const
{
    const Ref<PathFollower> player = Rider();
    std::optional<float> lane;
    float nearest = within;
    for (const Ref<PathFollowerBase>& rider : Scenes::FindComponents<PathFollowerBase>()) {
        const float gap = rider->motion.distanceTravelled - player->motion.distanceTravelled;
        if (rider.get() != player.get() && rider->motion.onPath && gap > 0 && gap < nearest) {
            nearest = gap;
            lane = rider->motion.deviation;
        }
    }
    return lane;
}

void TubeRaceBot::Ride(Style style, const std::function<void()>& eachFrame, const std::function<bool()>& until,
                       double seconds)
{
    game.Press(kFingerHome);
    const int frames = static_cast<int>(seconds / game.secondsPerFrame());
    for (int frame = 0; frame < frames && !RaceOver() && !(until && until()); ++frame) {
        switch (style) {
        case Style::Still: game.Step(); break;
        case Style::Dodge: SteerTo(LaneAhead()); break;
        case Style::Ram: {
            const std::optional<float> target = Rider()->motion.landBoost ? RiderAhead(kRamReach) : std::nullopt;
            SteerTo(target ? *target : LaneAhead());
            break;
        }
        case Style::Wall: SteerTo(kWallLane); break;
        }
        if (eachFrame)
            eachFrame();
    }
    game.Release();
}

}
