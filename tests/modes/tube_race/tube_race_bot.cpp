#include "modes/tube_race/tube_race_bot.h"

#include <algorithm>
#include <cmath>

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
/// How far ahead a block is worth dodging, and how wide it is in deviations.
constexpr float kLookAhead = 70;
constexpr float kBlockReach = 0.45f;
/// Well inside the wall's ejection threshold.
constexpr float kDodgeLane = 0.6f;
constexpr float kMaxDragPerFrame = 80;
constexpr float kRiderLookAhead = 18;
constexpr float kRiderReach = 0.35f;
constexpr float kMaxLane = 0.8f;
/// Past the ejection threshold.
constexpr float kWallLane = 0.98f;
/// How far ahead a rider may be rammed within the boost.
constexpr float kRamReach = 30;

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
    const SplinePath& path = *player->racePath;
    const float here = player->motion.distanceTravelled;
    for (const Ref<ObstacleControl>& block : Scenes::FindComponents<ObstacleControl>()) {
        const Vec3 at = block->object().position();
        const float along = path.ClosestDistance(at);
        if (block->collided || along < here - 2 || along > here + kLookAhead)
            continue;
        const Vec3 centre = path.PointAt(along, EndOfPath::Stop);
        const Vec3 right = path.RotationAt(along, EndOfPath::Stop) * Vec3{1, 0, 0};
        const float lane = glm::dot(at - centre, right) / (player->motion.tobogganWidth / 2);
        if (std::abs(lane - player->motion.deviation) < kBlockReach + 0.4f || std::abs(lane) < kBlockReach)
            return lane > 0 ? lane - kBlockReach - kDodgeLane / 2 : lane + kBlockReach + kDodgeLane / 2;
    }
    // Past a rider straight ahead, on the side with more room.
    for (const Ref<PathFollowerBase>& rider : Scenes::FindComponents<PathFollowerBase>()) {
        const float gap = rider->motion.distanceTravelled - here;
        if (rider.get() == player.get() || gap < 1 || gap > kRiderLookAhead)
            continue;
        if (std::abs(rider->motion.deviation - player->motion.deviation) < kRiderReach)
            return rider->motion.deviation > 0 ? rider->motion.deviation - 2 * kRiderReach
                                               : rider->motion.deviation + 2 * kRiderReach;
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
