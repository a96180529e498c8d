/*
 * Walks agents over small levels drawn as text and checks where they end, how fast they move and
 * who gives way. BuildLevel turns the drawing into colliders and a navigation surface, and keeps
 * the rows so that InWall can later judge a position against the same drawing. Agents start moving
 * only as frames run, so each test sets its destinations first and then steps.
 */
#include "base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class AgentTest : public EngineTest {
protected:
    // The side of a cell. Cells are centred on multiples of it, so column 1 spans x = 1 to 3.
    static constexpr float kCell = 2;

    /// Row 0 is at z = 0 and column 0 at x = 0; '#' is a wall and 'd' a door, which is a trigger.
    void BuildLevel(std::vector<std::string> layout)
    {
        rows = std::move(layout);
        Object& level = Object::Create("level");
        level.Add<NavMeshSurface>();
        for (size_t z = 0; z < rows.size(); ++z) {
            for (size_t x = 0; x < rows[z].size(); ++x) {
                Object& cell = level.AddChild("cell", Vec3(x, 0, z) * kCell);
                // The floor is one unit thick and sunk by half of that, which puts its top at y =
                // 0. Walls and doors also stand on floor; their cube is raised by one unit and
                // spans y = 0 to 2.
                cell.Add<BoxCollider>(Vec3{kCell, 1, kCell}, -kUp / 2.0f);
                if (rows[z][x] != '.')
                    cell.Add<BoxCollider>(Vec3{kCell}, kUp).isTrigger = rows[z][x] == 'd';
            }
        }
    }

    static NavMeshAgent& Agent(Vec3 position)
    {
        Object& object = Object::Create("agent");
        object.SetPosition(position);
        auto& agent = object.Add<NavMeshAgent>();
        agent.speed = 5;
        agent.angularSpeed = 300;
        // High enough to reach full speed practically at once, so distances can be worked out as
        // speed times time.
        agent.acceleration = 10000;
        return agent;
    }

    bool InWall(Vec3 point) const
    {
        // Rounding finds the cell whose centre is nearest. A point outside the drawing makes at()
        // throw, which fails the test as well.
        return rows.at(RoundToInt(point.z / kCell)).at(RoundToInt(point.x / kCell)) == '#';
    }

    std::vector<std::string> rows;
};

TEST_F(AgentTest, WalksAroundWallsAndArrivesAtExactlyZero)
{
    // Unreachable goals are replaced by the nearest point that can be reached. The mesh keeps 0.4
    // away from walls and edges: the wall ending at x = 3 gives 3.4, the one starting at 5 gives
    // 4.6, and the floor's edge at -1 gives -0.6.
    const struct {
        const char* name;
        Vec3 destination;
        Vec3 arrival;
        float tolerance;
    } cases[] = {
        {"behind a wall, through a door", {4, 0, 0}, {4, 0, 0}, 1e-4f},
        {"where it stands", {0, 0, 0}, {0, 0, 0}, 1e-4f},
        {"inside a wall", {2.5f, 0, 0}, {3.4f, 0, 0}, 0.15f},
        {"in a closed room", {8, 0, 2}, {4.6f, 0, 2}, 0.15f},
        {"far off the level", {-50, 9, 2}, {-0.6f, 0, 2}, 0.15f},
    };
    for (const auto& [name, destination, arrival, tolerance] : cases) {
        SCOPED_TRACE(name);
        Restart();
        BuildLevel({".#.#.", ".#.#.", ".d.#."});
        NavMeshAgent& agent = Agent({0, 0, 0});
        agent.SetDestination(destination);
        // Until a path has been found the distance must not read zero, even for a goal underfoot,
        // or a caller waiting for zero would think the agent had arrived.
        EXPECT_TRUE(agent.pathPending());
        EXPECT_GT(agent.remainingDistance(), 0);

        // Stepping into a wall also ends the wait. No expected arrival lies within its tolerance
        // of a wall, so the distance check below then fails.
        ASSERT_TRUE(
            RunUntil([&] { return InWall(agent.object().position()) || agent.remainingDistance() == 0; }, 2.5f));
        EXPECT_FALSE(agent.pathPending());
        EXPECT_LE(glm::distance(agent.object().position(), arrival), tolerance);
    }
}

TEST_F(AgentTest, AWrittenPositionSlidesAlongTheWallAndKeepsItsYaw)
{
    BuildLevel({".#.", ".#.", ".#.", ".#."});
    Object& player = Agent({0, 0, 0}).object();
    player.SetEulerAngles({0, 45, 0});
    RunFrames();
    for (int frame = 0; frame < 40; ++frame) {
        // At frame 30 the step is long enough to land in the open column beyond the wall. The
        // agent must still stay on its own side.
        player.Translate({frame == 30 ? 4 : 0.1f, 0, 0.1f});
        RunFrames();
    }
    // The wall's face is at x = 1, less the margin of 0.4. Along z nothing is lost: 40 * 0.1 = 4.
    EXPECT_NEAR(player.position().x, 0.6f, 0.05f);
    EXPECT_NEAR(player.position().z, 4, 0.01f);
    EXPECT_NEAR(player.eulerAngles().y, 45, 1e-3f);
}

TEST_F(AgentTest, KeepsItsSpeedAndTurnRateAndHoldsStillWhenStopped)
{
    BuildLevel({"......"});
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({10, 0, 0});
    RunFrames(12);
    agent.isStopped = true;
    RunFrames(30);
    // Twelve frames are 0.2 s: 5 * 0.2 = 1 unit travelled and 300 * 0.2 = 60 degrees turned
    // towards +x. The 30 frames spent stopped add nothing to either.
    EXPECT_NEAR(agent.object().position().x, 1, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 9, 1e-3f);
    EXPECT_NEAR(agent.object().eulerAngles().y, 60, 0.1f);
}

TEST_F(AgentTest, TheLessImportantOfTwoStepsAside)
{
    BuildLevel({"......", "......", "......"});
    NavMeshAgent& boss = Agent({0, 0, 2});
    NavMeshAgent& junior = Agent({10, 0, 2});
    // The larger number is the less important agent, which has to leave the line.
    junior.avoidancePriority = boss.avoidancePriority + 1;
    boss.SetDestination({10, 0, 2});
    junior.SetDestination({0, 0, 2});
    // The straight way takes 10 / 5 = 2 s, and 150 frames leave half a second for the detour.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        ASSERT_NEAR(boss.object().position().z, 2, 1e-3f);
        ASSERT_GT(glm::distance(boss.object().position(), junior.object().position()), 0.6f);
    }
    EXPECT_EQ(boss.remainingDistance() + junior.remainingDistance(), 0);
}

TEST_F(AgentTest, ACrowdInAMazeAlwaysArrives)
{
    BuildLevel({"...#.....", ".#.#.###.", ".#.....#.", ".###.#...", ".....#.#.", ".#.###.#.", ".#......."});
    std::vector<NavMeshAgent*> crowd;
    // Dividing by two gives the priorities 50, 50, 51, 51, 52, 52 and 53, so agents of equal rank
    // meet as well. They also start on the very same spot.
    for (int i = 0; i < 7; ++i)
        crowd.emplace_back(&Agent({0, 0, 0}))->avoidancePriority = 50 + i / 2;

    // The ranges span the whole floor, walls included, so some goals have to be moved to a
    // reachable place.
    const auto anywhere = [] { return Vec3{Random().Range(-1.0f, 17.0f), 0, Random().Range(-1.0f, 13.0f)}; };
    for (int round = 0; round < 60; ++round) {
        const Vec3 meeting = anywhere();
        for (NavMeshAgent* agent : crowd)
            agent->SetDestination(round % 2 ? meeting : anywhere());
        // Besides asking for arrival, this looks for agents in walls each time it is polled, not
        // just at the end of a round.
        const auto allThere = [&] {
            for (const NavMeshAgent* agent : crowd)
                EXPECT_FALSE(InWall(agent->object().position()));
            return std::ranges::all_of(crowd,
                                       [](const NavMeshAgent* agent) { return agent->remainingDistance() == 0; });
        };
        ASSERT_TRUE(RunUntil(allThere, 10)) << "round " << round;
    }
}

TEST_F(AgentTest, AnEmptyMeshIsLoggedOnceAndNobodyMoves)
{
    // The first level has no cell at all; the second has floor, but walls cover it. Both leave
    // nothing to walk on.
    for (const auto& layout : {std::vector<std::string>{}, std::vector<std::string>{"##"}}) {
        Restart();
        BuildLevel(layout);
        NavMeshAgent& agent = Agent({1, 0, 1});
        agent.SetDestination({5, 0, 5});
        RunFrames(3);
        EXPECT_EQ(log.TakeErrors("navigation mesh is empty"), 1);
        EXPECT_EQ(agent.object().position(), Vec3(1, 0, 1));
    }
}

}
}
