/*
 * Plays a level of Hide and Seek through the screen, by pressing and dragging a thumb, and checks
 * the units as it goes. The constructor loads the level and waits for the role buttons, Start taps
 * one, and PlayFor then repeats a short cycle: Steer sets the drag towards the current goal, the
 * game steps, and Check looks for units in walls or stuck. The grid read from the level's data
 * tells walls from floor, while the navigation mesh supplies the paths.
 */
#include "content/modes/hide_and_seek/bot.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/data_file.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/label.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/injection.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/view/coin_view.h"
#include "modes/hide_and_seek/view/game_start_behaviour.h"
#include "modes/hide_and_seek/view/hud_views.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {
namespace {

/// Where the bot's thumb lands, in screen units, and how far it then drags: past the knob's reach, so that every
/// push is a full one.
constexpr Vec2 kThumb{540, 520};
constexpr float kPush = 160;
/// Frames between two looks at the scene.
constexpr int kFramesPerLook = 4;
/// A walking AI unit that has not got this far in this many seconds is stuck.
constexpr float kStuckDistance = 0.3f;
constexpr double kStuckSeconds = 4;
/// A point counts as reached when a path ends this near it.
constexpr float kReach = 0.6f;

// Drops the height, so that distances are measured along the floor.
Vec3 Ground(Vec3 at)
{
    return {at.x, 0, at.z};
}

}

Bot::Bot(playtest::Driver& game, int level, Role role)
    : game(game), role(role), grid(LevelGrid::Read(DataFile::Read(fmt::format("hide_and_seek/levels/{}", level))))
{
    // The script has to finish first, because the root looked up next belongs to the scene that it
    // loads.
    game.Play(fmt::format(
        "set hideAndSeek/currentLevel int {}\nload \"Hide And Seek\"\nuntil tappable BtnHide within 20", level));
    root = Scenes::FindComponent<LevelRoot>();
}

void Bot::ExpectAllReachable() const
{
    // Without a mesh the assertion leaves the function, so nothing below runs on a null one.
    const auto mesh = NavMeshSurface::ActiveMesh();
    ASSERT_TRUE(mesh);
    const NavMesh::Location start = mesh->Nearest(root->listCharacterPoint.front()->position());
    std::vector<Vec3> targets;
    // These points keep their own height, which counts in the distance below; the coins are
    // brought down to the floor first.
    for (const Ref<Object>& point : root->listCharacterPoint)
        targets.push_back(point->position());
    for (const Ref<CoinView>& coin : root->Coins)
        targets.push_back(Ground(coin->object().position()));
    for (const Vec3 target : targets)
        EXPECT_LT(glm::distance(Ground(mesh->FindPath(start, target).back()), target), kReach)
            << "at " << target.x << ", " << target.z;
}

// A rescuer starts with the hiders' button too; the two roles differ only in what Goal picks.
void Bot::Start()
{
    game.Play(role == Role::Seek ? "tap BtnSeek" : "tap BtnHide");
}

// Returns true as soon as the end screen shows and false when the time is up. The drag is chosen
// once per four frames and held, while the checks run on each frame. The clock moves on only after
// the whole look, so its four checks share one time.
bool Bot::PlayFor(double seconds)
{
    for (const double end = elapsed + seconds; elapsed < end;
         elapsed += kFramesPerLook * playtest::Driver::kFrameSeconds) {
        Steer();
        for (int frame = 0; frame < kFramesPerLook; ++frame) {
            game.Step();
            Check();
        }
        if (Ended()) {
            // Lifts the thumb, so that whatever the test does next starts with no press held.
            if (game.pressing())
                game.Release();
            return true;
        }
    }
    return false;
}

bool Bot::Ended() const
{
    const Ref<Object> end = Scenes::Find("endGameHud");
    return end && end->activeSelf();
}

int Bot::Coins() const
{
    // Inactive objects are searched too, so the count can still be read while the HUD is hidden.
    const Ref<GameHud> hud = Scenes::FindComponent<GameHud>(Search::IncludeInactive);
    return hud ? hud->Coins() : 0;
}

// Null until the start behaviour and its context exist, so callers have to check.
GameManager* Bot::Manager() const
{
    const Ref<GameStartBehaviour> start = Scenes::FindComponent<GameStartBehaviour>();
    Injection::Context* context = start ? start->Context() : nullptr;
    return context ? &context->Get<GameManager>() : nullptr;
}

const UnitView* Bot::Me() const
{
    const GameManager* manager = Manager();
    if (!manager || !manager->Player())
        return nullptr;
    return dynamic_cast<const UnitView*>(&manager->Player()->View());
}

// A seeker goes for the nearest victim not yet caught, a rescuer for the nearest unit that is
// caught. A hider wants no unit, so the loop finds nothing and the hideout is used, as it is for a
// rescuer with nobody to free.
std::optional<Vec3> Bot::Goal(const UnitView& me)
{
    const Vec3 at = Ground(me.object().position());
    const bool seeking = role == Role::Seek;
    std::optional<Vec3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<UnitView>& unit : root->Units) {
        const bool caught = unit->Animation() == AnimationType::Died;
        const bool wanted = seeking ? unit->IsVictim() && !caught : role == Role::Rescue && caught;
        if (unit.get() == &me || !wanted)
            continue;
        if (const float d = glm::distance(Ground(unit->object().position()), at); d < best) {
            best = d;
            nearest = Ground(unit->object().position());
        }
    }
    // A seeker with no victim left gets no goal and stands still instead of going to hide.
    return nearest || seeking ? nearest : Hideout(at);
}

std::optional<Vec3> Bot::Hideout(Vec3 at)
{
    // Once to the corner farthest from where the seekers start; each new start of a walk makes a noise.
    if (!hideout) {
        // Below any distance, so that even a cell at the origin can be taken. Distances are
        // measured from the world's origin, and of equally far cells the first one found stays.
        // The level needs at least one walkable cell, since the result is used below.
        float best = -1;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int column = 0; column < grid.Columns(); ++column)
                if (const float d = glm::length(grid.CellCentre(column, row));
                    grid.IsWalkable(column, row) && d > best) {
                    best = d;
                    hideout = grid.CellCentre(column, row);
                }
    }
    // No goal once he is this near, which makes Steer lift the thumb.
    if (glm::distance(at, *hideout) < 0.5f)
        return std::nullopt;
    return hideout;
}

void Bot::Steer()
{
    const UnitView* me = Me();
    const auto mesh = NavMeshSurface::ActiveMesh();
    const std::optional<Vec3> goal = me && mesh ? Goal(*me) : std::nullopt;
    Vec2 direction{0};
    if (goal) {
        const Vec3 at = Ground(me->object().position());
        const std::vector<Vec3> path = mesh->FindPath(mesh->Nearest(at), *goal);
        Vec3 corner = Ground(path.front());
        // The path may begin where he already stands, which gives no direction to push in, so the
        // next corner is taken.
        if (glm::distance(corner, at) < 0.2f && path.size() > 1)
            corner = Ground(path[1]);
        direction = {corner.x - at.x, corner.z - at.z};
    }
    // Covers both having no goal and standing on it. It also keeps a zero vector from being
    // normalized below.
    if (glm::length(direction) < 1e-3f) {
        if (game.pressing())
            game.Release();
        return;
    }
    if (!game.pressing())
        game.Press(kThumb);
    // World x and z become screen x and y, and the drag has the same length whatever the distance.
    // A direction of (3, 4) becomes (96, 128), so the thumb goes to (636, 648).
    game.MoveTo(kThumb + glm::normalize(direction) * kPush);
}

void Bot::Check()
{
    for (const Ref<UnitView>& unit : root->Units) {
        const Vec3 at = unit->object().position();
        const IVec2 cell = CellOf(at);
        EXPECT_TRUE(grid.IsWalkable(cell.x, cell.y))
            << unit->object().name << " is in a wall at " << at.x << ", " << at.z;
        Track& track = tracks[unit.get()];
        // The wait starts afresh whenever the unit is not walking, is the player's or has moved
        // beyond the stuck distance, so only an AI unit that walks on the spot lets the time run
        // up.
        if (unit->Animation() != AnimationType::Walk || unit->IsPlayer() ||
            glm::distance(at, track.from) > kStuckDistance) {
            track = {at, elapsed};
            continue;
        }
        EXPECT_LT(elapsed - track.since, kStuckSeconds)
            << unit->object().name << " is stuck at " << at.x << ", " << at.z;
        // Restarted after a failure, so that a unit that stays stuck is reported once per period
        // and not on each frame.
        if (elapsed - track.since >= kStuckSeconds)
            track = {at, elapsed};
    }
}

// Rounds to the nearest cell centre. Rows count towards smaller z, hence the swapped subtraction:
// two cells to the right of the first centre and three cells lower in z is {2, 3}.
IVec2 Bot::CellOf(Vec3 at) const
{
    const Vec3 origin = grid.CellCentre(0, 0);
    return {static_cast<int>(std::lround((at.x - origin.x) / grid.cell)),
            static_cast<int>(std::lround((origin.z - at.z) / grid.cell))};
}

void CloseTheAdUntilShown(playtest::Driver& game, std::initializer_list<std::string_view> names)
{
    const auto shown = [](std::string_view name) {
        const Ref<Object> found = Scenes::Find(name);
        return found && found->activeInHierarchy();
    };
    // The ad need not come, so any of the named objects ends the wait as well. If one of them
    // shows before the ad does, the function returns without waiting for it.
    ASSERT_TRUE(game.WaitFor([&] { return shown("buttonCloseAd") || std::ranges::any_of(names, shown); }, 10));
    if (shown("buttonCloseAd"))
        game.Play("tap buttonCloseAd");
}

}
