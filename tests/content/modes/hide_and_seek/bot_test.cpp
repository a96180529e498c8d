#include <gtest/gtest.h>

#include "engine/core/data_file.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/injection.h"
#include "modes/hide_and_seek/level_grid.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/view/coin_view.h"
#include "modes/hide_and_seek/view/game_start_behaviour.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/unit_view.h"
#include "playtest/driver.h"

namespace bonko::HideAndSeek {
namespace {

/// Where the bot's thumb rests, in screen units, and how far it pushes the stick.
constexpr Vec2 kThumb{540, 520};
constexpr float kPush = 160;
/// Frames between two looks at the scene.
constexpr int kFramesPerLook = 4;
/// A walking AI unit that has not got this far in this many seconds is stuck.
constexpr float kStuckDistance = 0.3f;
constexpr double kStuckSeconds = 4;
/// A point counts as reached when a path ends this near it.
constexpr float kReach = 0.6f;

enum class Role { Hide, Seek };

struct Outcome {
    bool ended = false;
    bool won = false;
};

/// Plays one level by joystick alone, looking at the scene to steer, and checks the level and its units as it goes.
class HideAndSeekBot {
public:
    HideAndSeekBot(playtest::Driver& game, int level, Role role)
        : game(game), role(role), grid(LevelGrid::Read(DataFile::Read(fmt::format("hide_and_seek/levels/{}", level))))
    {
        game.Play(
            fmt::format("set hideAndSeek/currentLevel int {}\nload \"Hide And Seek\"\nuntil tappable {} within 20",
                        level, role == Role::Hide ? "BtnHide" : "BtnSeek"));
        root = Scenes::FindComponent<LevelRoot>();
    }

    /// Every spawn point and coin can be walked to from the first spawn point.
    void ExpectAllReachable() const
    {
        const auto mesh = NavMeshSurface::ActiveMesh();
        ASSERT_TRUE(mesh);
        const NavMesh::Location start = mesh->Nearest(root->listCharacterPoint.front()->position());
        std::vector<Vec3> targets;
        for (const Ref<Object>& point : root->listCharacterPoint)
            targets.push_back(point->position());
        for (const Ref<CoinView>& coin : root->Coins)
            targets.push_back(coin->object().position() * Vec3(1, 0, 1));
        for (const Vec3 target : targets) {
            const Vec3 end = mesh->FindPath(start, target).back();
            EXPECT_LT(glm::distance(end * Vec3(1, 0, 1), target), kReach) << "at " << target.x << ", " << target.z;
        }
    }

    Outcome Play()
    {
        game.Play(role == Role::Hide ? "tap BtnHide" : "tap BtnSeek");
        const int levelBefore = HideAndSeekDI::CurrentLevel();
        // The longest match and its countdown, and the end screen's wait.
        const double limit = grid.duration + 10;
        for (double elapsed = 0; elapsed < limit; elapsed += kFramesPerLook * playtest::Driver::kFrameSeconds) {
            Steer();
            for (int frame = 0; frame < kFramesPerLook; ++frame) {
                game.Step();
                CheckUnits(elapsed);
            }
            if (const Ref<Object> end = Scenes::Find("endGameHud"); end && end->activeSelf()) {
                game.Release();
                return {.ended = true, .won = HideAndSeekDI::CurrentLevel() > levelBefore};
            }
        }
        game.Release();
        return {};
    }

private:
    GameManager* Manager() const
    {
        const Ref<GameStartBehaviour> start = Scenes::FindComponent<GameStartBehaviour>();
        Injection::Context* context = start ? start->Context() : nullptr;
        return context ? &context->Get<GameManager>() : nullptr;
    }

    const UnitView* Me() const
    {
        const GameManager* manager = Manager();
        if (!manager || !manager->Player())
            return nullptr;
        return dynamic_cast<const UnitView*>(&manager->Player()->View());
    }

    /// A seeker heads for the nearest hider still free; a hider for the spot farthest from the first seeker.
    std::optional<Vec3> Goal(const UnitView& me) const
    {
        std::optional<Vec3> goal;
        float best = role == Role::Seek ? std::numeric_limits<float>::max() : -1;
        const Vec3 at = me.object().position();
        if (role == Role::Seek) {
            for (const Ref<UnitView>& unit : root->Units)
                if (unit.get() != &me && unit->IsVictim() && unit->Animation() != AnimationType::Died)
                    if (const float d = glm::distance(unit->object().position(), at); d < best) {
                        best = d;
                        goal = unit->object().position();
                    }
            return goal;
        }
        const Vec3 seeker = root->Units.front()->object().position();
        for (int row = 0; row < grid.Rows(); ++row)
            for (int column = 0; column < grid.Columns(); ++column)
                if (grid.IsWalkable(column, row))
                    if (const float d = glm::distance(grid.CellCentre(column, row), seeker); d > best) {
                        best = d;
                        goal = grid.CellCentre(column, row);
                    }
        return goal;
    }

    void Steer()
    {
        const UnitView* me = Me();
        const auto mesh = NavMeshSurface::ActiveMesh();
        const std::optional<Vec3> goal = me ? Goal(*me) : std::nullopt;
        if (!goal || !mesh) {
            if (game.pressing())
                game.Release();
            return;
        }
        const Vec3 at = me->object().position();
        const std::vector<Vec3> path = mesh->FindPath(mesh->Nearest(at), *goal);
        Vec3 corner = path.front();
        if (glm::distance(corner * Vec3(1, 0, 1), at * Vec3(1, 0, 1)) < 0.2f && path.size() > 1)
            corner = path[1];
        Vec2 direction{corner.x - at.x, corner.z - at.z};
        if (glm::length(direction) < 1e-3f) {
            if (game.pressing())
                game.Release();
            return;
        }
        direction = glm::normalize(direction);
        if (!game.pressing())
            game.Press(kThumb);
        game.MoveTo(kThumb + direction * kPush);
    }

    void CheckUnits(double elapsed)
    {
        for (const Ref<UnitView>& unit : root->Units) {
            const Vec3 at = unit->object().position();
            const IVec2 cell = CellOf(at);
            EXPECT_TRUE(grid.IsWalkable(cell.x, cell.y))
                << unit->object().name << " is in a wall at " << at.x << ", " << at.z;
            Track& track = tracks[unit.get()];
            if (unit->Animation() != AnimationType::Walk || unit->IsPlayer() ||
                glm::distance(at, track.from) > kStuckDistance) {
                track = {at, elapsed};
                continue;
            }
            EXPECT_LT(elapsed - track.since, kStuckSeconds)
                << unit->object().name << " is stuck at " << at.x << ", " << at.z;
            if (elapsed - track.since >= kStuckSeconds)
                track = {at, elapsed};
        }
    }

    IVec2 CellOf(Vec3 at) const
    {
        const Vec3 origin = grid.CellCentre(0, 0);
        return {static_cast<int>(std::lround((at.x - origin.x) / grid.cell)),
                static_cast<int>(std::lround((origin.z - at.z) / grid.cell))};
    }

    struct Track {
        Vec3 from{0};
        double since = 0;
    };

    playtest::Driver& game;
    Role role;
    LevelGrid grid;
    Ref<LevelRoot> root;
    std::map<const UnitView*, Track> tracks;
};

class HideAndSeekLevels : public testing::TestWithParam<Role> {
protected:
    /// The ad that may come before the end screen holds the game's time until it is closed.
    void CloseTheAd()
    {
        const auto shown = [](std::string_view name) {
            const Ref<Object> found = Scenes::Find(name);
            return found && found->activeInHierarchy();
        };
        ASSERT_TRUE(game.WaitFor([&] { return shown("buttonCloseAd") || shown("winUI") || shown("loseUI"); }, 10));
        if (shown("buttonCloseAd"))
            game.Play("tap buttonCloseAd");
    }

    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
};

TEST_P(HideAndSeekLevels, EachLevelIsPlayedToItsEndByJoystickAlone)
{
    int seekerWins = 0;
    for (int level = 1; level <= HideAndSeekDI::MAX_LEVEL; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        HideAndSeekBot bot(game, level, GetParam());
        bot.ExpectAllReachable();
        const Outcome outcome = bot.Play();
        EXPECT_TRUE(outcome.ended);
        seekerWins += GetParam() == Role::Seek && outcome.won;
        CloseTheAd();
    }
    if (GetParam() == Role::Seek) {
        EXPECT_EQ(seekerWins, HideAndSeekDI::MAX_LEVEL);
    }
}

INSTANTIATE_TEST_SUITE_P(BothRoles, HideAndSeekLevels, testing::Values(Role::Hide, Role::Seek),
                         [](const auto& info) { return info.param == Role::Hide ? "Hide" : "Seek"; });

}
}
