#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "modes/tube_race/toboggan_generator.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

/// A piece whose waypoints run from its own origin to `length` ahead, and whose end link turns by `turn` degrees.
Prefab<TobogganModule> Piece(std::string name, float length, float turn = 0)
{
    return {std::move(name), [length, turn](Object& root) {
                auto& module = root.Add<TobogganModule>();
                module.pathHolder = root.AddChild("path");
                module.pathHolder->AddChild("from");
                module.pathHolder->AddChild("to", {0, 0, length});
                module.endLink = root.AddChild("endLink", {0, 0, length});
                module.endLink->SetLocalEulerAngles({0, turn, 0});
            }};
}

class TubeRaceTobogganGeneratorTest : public EngineTest {
protected:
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
    for (const Case& c : {Case{1, {Piece("straight", 10)}, {{0, 0, 0}, {0, 0, 6}}},
                          Case{3, {Piece("straight", 10)}, {{0, 0, 20}, {0, 0, 26}, {0, 0, 10}, {0, 0, 0}}},
                          Case{2, {Piece("turn", 10, 90)}, {{0, 0, 10}, {6, 0, 10}, {0, 0, 0}}}}) {
        Generator(c.length, c.types);
        RunFrames();
        ASSERT_EQ(TobogganGenerator::TotalPath.size(), c.path.size()) << c.length;
        for (size_t i = 0; i < c.path.size(); ++i)
            EXPECT_NEAR(glm::distance(TobogganGenerator::TotalPath[i], c.path[i]), 0, 1e-4f) << c.length << ", " << i;
    }
}

TEST_F(TubeRaceTobogganGeneratorTest, ThePlayerSpawnsOnTheFirstPointAndTheNextOneSixthOfTheWayOn)
{
    TobogganGenerator& generator = Generator(3, {Piece("straight", 10)});
    RunFrames();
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
    generator.endPoint->endLink = nullptr;
    RunFrames();
    EXPECT_TRUE(TobogganGenerator::TotalPath.empty());
    EXPECT_EQ(log.TakeErrors("end link"), 1);
}

}
}
