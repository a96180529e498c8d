/*
 * Checks the track generator and its riders in a running scene. The generator chains pieces from
 * the end point, each on the end link of the one before, and places the start piece last; the
 * static `TotalPath` then lists the start piece's points first. Riders follow that list, so some
 * tests let the generator fill it and spawn the rider, while others write it by hand and need no
 * generator. The rider tests lay a box on the track layer first, which gives the riders a surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/movements.h"
#include "modes/tube_race/toboggan_generator.h"
#include "modes/tube_race/track_surface.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

/// A piece whose waypoints run from its own origin to `length` ahead, and whose end link turns by `turn` degrees.
Prefab<TobogganModule> Piece(std::string name, float length, float turn = 0)
{
    // Length and turn are captured by value, because the prefab builds its object after this
    // function has returned.
    return {std::move(name), [length, turn](Object& root) {
                auto& module = root.Add<TobogganModule>();
                module.pathHolder = root.AddChild("path");
                module.pathHolder->AddChild("from");
                module.pathHolder->AddChild("to", {0, 0, length});
                // The link lies on the last waypoint, so the next piece begins on the very point
                // where this one ends. That is the shared point which the run must keep once.
                module.endLink = root.AddChild("endLink", {0, 0, length});
                module.endLink->SetLocalEulerAngles({0, turn, 0});
            }};
}

/// A rider that runs at 8 a second and sits on the surface at once, half a unit above it.
Prefab<> Rider()
{
    return {"player", [](Object& root) {
                root.AddWith<Movements>([](Movements& rider) {
                    rider.motion.speed = 8;
                    rider.moveHardness = 1000;
                    rider.offsetFromGround = 0.5f;
                });
            }};
}

// Catches NaN and infinity, which a direction taken between two equal points could bring into a
// position.
void ExpectFinite(Vec3 point)
{
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
}

class TubeRaceTobogganGeneratorTest : public EngineTest {
protected:
    /// The track's surface, its top at 0, under everything the runs below lay.
    static void LayFloor()
    {
        Object& floor = Object::Create("Track");
        floor.layer = kTrackLayer;
        floor.SetPosition({0, -0.5f, 10});
        // Centred on z 10 and 60 deep, the box reaches from z -20 to 40. The path to z 50 leaves
        // it, but its rider is only followed to about 24.
        floor.Add<BoxCollider>(Vec3{40, 1, 60});
    }

    // Only sets the generator up. The track is built when frames run, so a test can still change
    // the end point or the player template before its first `RunFrames`.
    TobogganGenerator& Generator(int length, std::vector<Prefab<TobogganModule>> types)
    {
        auto& generator = Object::Create("generator").Add<TobogganGenerator>();
        Object& end = Object::Create("endPoint");
        auto& module = end.Add<TobogganModule>();
        // The end point's own waypoints are never part of the run.
        module.pathHolder = end.AddChild("path");
        module.pathHolder->AddChild("ignored", {100, 100, 100});
        module.endLink = end.AddChild("endLink");
        generator.endPoint = module;
        generator.length = length;
        generator.types = std::move(types);
        generator.startModule = Piece("start", 6);
        generator.playerTemplate = Prefab<>("player", [](Object&) {});
        return generator;
    }
};

TEST_F(TubeRaceTobogganGeneratorTest, TheRunStartsAtTheStartModuleAndKeepsSharedPointsOnce)
{
    struct Case {
        int length;
        std::vector<Prefab<TobogganModule>> types;
        std::vector<Vec3> path;
    };
    // The length counts the start piece. With length 3, straights lie at z 0 and 10 and the start
    // piece at 20, which gives 20 and 26. The second straight then adds only 10, since its end at
    // 20 is already listed, and the first adds only 0.
    for (const Case& c : {Case{1, {Piece("straight", 10)}, {{0, 0, 0}, {0, 0, 6}}},
                          Case{3, {Piece("straight", 10)}, {{0, 0, 20}, {0, 0, 26}, {0, 0, 10}, {0, 0, 0}}},
                          Case{2, {Piece("turn", 10, 90)}, {{0, 0, 10}, {6, 0, 10}, {0, 0, 0}}},
                          // Two turns add up: the start piece runs back.
                          Case{3, {Piece("turn", 10, 90)}, {{10, 0, 10}, {10, 0, 4}, {0, 0, 10}, {0, 0, 0}}}}) {
        Generator(c.length, c.types);
        RunFrames();
        // Generators of earlier cases remain in the scene and the path is static, so the size also
        // shows that a new build replaces the old points.
        ASSERT_EQ(TobogganGenerator::TotalPath.size(), c.path.size()) << c.length;
        for (size_t i = 0; i < c.path.size(); ++i)
            EXPECT_NEAR(glm::distance(TobogganGenerator::TotalPath[i], c.path[i]), 0, 1e-4f) << c.length << ", " << i;
    }
}

TEST_F(TubeRaceTobogganGeneratorTest, ThePlayerSpawnsOnTheFirstPointAndTheNextOneSixthOfTheWayOn)
{
    TobogganGenerator& generator = Generator(3, {Piece("straight", 10)});
    RunFrames();
    // Running the frames has already spawned one player; this call adds the second. The first
    // segment is 6 long, so a sixth of it puts the second player at z 21.
    generator.SpawnCharacters();
    std::vector<Vec3> spawned;
    for (Object* child : generator.object().children())
        if (child->name == "player")
            spawned.push_back(child->position());
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NEAR(glm::distance(spawned[0], Vec3(0, 0, 20)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(spawned[1], Vec3(0, 0, 21)), 0, 1e-4f);
}

TEST_F(TubeRaceTobogganGeneratorTest, APieceWithoutAnEndLinkStopsTheChainWithAnError)
{
    TobogganGenerator& generator = Generator(3, {Piece("straight", 10)});
    // The link goes before the first frame, so the very first step of the chain fails, and the
    // path must stay empty instead of holding part of a run.
    generator.endPoint->endLink = nullptr;
    RunFrames();
    EXPECT_TRUE(TobogganGenerator::TotalPath.empty());
    EXPECT_EQ(log.TakeErrors("end link"), 1);
}

TEST_F(TubeRaceTobogganGeneratorTest, TheSpawnedRiderRunsTheGeneratedPolylineAtItsSpeedAndStopsAtTheLastPoint)
{
    LayFloor();
    TobogganGenerator& generator = Generator(3, {Piece("straight", 10)});
    generator.playerTemplate = Rider();
    RunFrames();
    const Ref<Movements> rider = Scenes::FindComponents<Movements>().at(0);
    // The run: (0,0,20) to (0,0,26), back to (0,0,10) and on to (0,0,0), 32 long.
    EXPECT_NEAR(glm::distance(rider->run.posOnPath, Vec3(0, 0, 20)), 0, 0.2f);

    RunSeconds(1.5f);
    EXPECT_EQ(rider->run.actualWaypoint, 1);
    // At 8 a second, 1.5 seconds cover 12: 6 up to the turn at z 26, then 6 back to z 20. The last
    // waypoint passed is therefore number 1.
    EXPECT_NEAR(rider->run.posOnPath.z, 26 - (12 - 6), 0.5f);
    EXPECT_NEAR(rider->object().position().y, 0.5f, 1e-3f);

    // The rider disables itself at the last point. The 32 units take about 4 seconds, well inside
    // the limit of 10.
    ASSERT_TRUE(RunUntil([&] { return !rider->enabled(); }, 10));
    EXPECT_EQ(rider->run.actualWaypoint, 3);
    EXPECT_NEAR(glm::distance(rider->object().position(), Vec3(0, 0.5f, 0)), 0, 0.5f);
    // On finishing, the rider has been moved under the generator's "End" child.
    EXPECT_EQ(rider->object().parent()->name, "End");
    EXPECT_EQ(rider->object().parent()->parent(), &generator.object());
    const Vec3 stopped = rider->object().position();
    RunSeconds(0.5f);
    EXPECT_EQ(rider->object().position(), stopped);
}

TEST_F(TubeRaceTobogganGeneratorTest, ThrownOffTheWallTheRiderLandsOnTheNearestWaypoint)
{
    LayFloor();
    TobogganGenerator::TotalPath = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}};
    Movements& rider = Object::Create("rider").AddWith<Movements>([](Movements& movements) {
        movements.run.posOnPath = {0, 0, 0};
        movements.motion.speed = 8;
        movements.motion.ejectionForce = 3;
        movements.motion.flyingSpeed = 20;
        movements.motion.fallSpeed = 0.05f;
    });
    RunFrames();
    // The frames before this put the rider on the track first; a deviation of 1 is then the wall
    // itself, which throws it off.
    rider.motion.deviation = 1;
    RunFrames();
    EXPECT_FALSE(rider.motion.onPath);
    EXPECT_GT(rider.object().position().y, 2);
    ASSERT_TRUE(RunUntil([&] { return rider.motion.onPath; }, 5));
    // Thrown 3 up, it falls 3 a second while it flies 20 a second: it comes down nearer the middle point.
    EXPECT_EQ(rider.run.actualWaypoint, 1);
    // About one second in the air at 20 a second ends close to z 20. The comparison is exact
    // because landing puts the path position on the waypoint itself.
    EXPECT_EQ(rider.run.posOnPath, Vec3(0, 0, 20));
}

TEST_F(TubeRaceTobogganGeneratorTest, ATimedFactorSpeedsTheRiderAndATimedPushMovesItAcrossTheTube)
{
    LayFloor();
    TobogganGenerator::TotalPath = {{0, 0, 0}, {0, 0, 50}};
    Movements& rider = Object::Create("rider").AddWith<Movements>([](Movements& movements) {
        movements.motion.speed = 8;
        movements.moveHardness = 1000;
    });
    RunFrames();
    // Measured after the first frames, since the rider may already have moved during them.
    const float start = rider.run.posOnPath.z;
    rider.ApplyTempMultiplicator(2, 1);
    rider.ApplyTempDeviation(0.5f, 0.4f);
    RunSeconds(1);
    // The doubled speed covers 16 in its one second. The next second runs at the plain 8, which
    // makes 24 in all.
    EXPECT_NEAR(rider.run.posOnPath.z - start, 16, 0.5f);
    EXPECT_NEAR(rider.motion.deviation, 0.5f, 0.03f);
    // Half way to the right wall of a tube 2 wide.
    EXPECT_NEAR(rider.object().position().x, 0.5f, 0.03f);
    RunSeconds(1);
    EXPECT_NEAR(rider.run.posOnPath.z - start, 24, 0.5f);
}

TEST_F(TubeRaceTobogganGeneratorTest, AQuickTurningRiderFacesAlongItsSegmentWithoutTurningPastIt)
{
    LayFloor();
    TobogganGenerator::TotalPath = {{0, 0, 0}, {0, 0, 50}};
    Object& root = Object::Create("rider");
    root.SetEulerAngles({0, 90, 0});
    // The hardness is large enough that a turn not capped at the full angle would swing past the
    // segment's direction.
    root.AddWith<Movements>([](Movements& movements) { movements.rotationHardness = 600; });
    RunFrames(3);
    EXPECT_NEAR(glm::distance(root.forward(), Vec3(0, 0, 1)), 0, 1e-4f);
}

TEST_F(TubeRaceTobogganGeneratorTest, ARunTooShortIsAnErrorAndARepeatedPointIsPassed)
{
    struct Case {
        std::vector<Vec3> path;
        int errors;
        int lastWaypoint;
    };
    // An empty path and a single point each log one error and leave the rider at waypoint 0. The
    // repeated point is a segment of no length: it is passed without an error, and the 4 units
    // after it take half a second. The rider ends up disabled in every case.
    for (const Case& c : {Case{{}, 1, 0}, Case{{{0, 0, 3}}, 1, 0}, Case{{{0, 0, 0}, {0, 0, 0}, {0, 0, 4}}, 0, 2}}) {
        LayFloor();
        TobogganGenerator::TotalPath = c.path;
        Movements& rider =
            Object::Create("rider").AddWith<Movements>([](Movements& movements) { movements.motion.speed = 8; });
        RunSeconds(2);
        EXPECT_EQ(log.TakeErrors("fewer than two"), c.errors) << c.path.size();
        EXPECT_EQ(rider.run.actualWaypoint, c.lastWaypoint) << c.path.size();
        EXPECT_FALSE(rider.enabled()) << c.path.size();
        ExpectFinite(rider.run.posOnPath);
        ExpectFinite(rider.object().position());
    }
}

}
}
