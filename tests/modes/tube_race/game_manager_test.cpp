/*
 * Checks how the manager joins the way points of separate track pieces and the finish into one
 * race path. The pieces are wired up while the root is inactive, and activating it and running a
 * frame lets the path be built.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "modes/tube_race/game_manager.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceGameManagerTest = EngineTest;

Ref<Object> Piece(std::initializer_list<Vec3> points)
{
    Object& piece = Object::Create("Piece");
    WayPoints& waypoints = piece.Add<WayPoints>();
    // The piece stays at the origin, so the children's positions are the same in local and world
    // space.
    for (const Vec3& point : points)
        waypoints.waypoints.push_back(piece.AddChild("Point", point));
    return piece;
}

TEST_F(TubeRaceGameManagerTest, ThePathRunsThroughThePiecesInOrderThenTheFinishSkippingPiecesWithoutPoints)
{
    Object& root = Object::Create("Race");
    root.SetActive(false);
    GameManager& manager = root.Add<GameManager>();
    manager.path = Object::Create("Path").Add<SplinePath>();
    manager.Paths = {Piece({{0, 0, 0}, {0, -1, 20}}), Object::Create("Scenery"), Piece({{5, -2, 40}})};
    manager.finishLineWayPoints = {root.AddChild("Finish", {5, -3, 60})};
    root.SetActive(true);
    RunFrames();

    EXPECT_EQ(GameManager::Instance().get(), &manager);
    // Two points from the first piece, none from the scenery, one from the last piece and one from
    // the finish.
    ASSERT_EQ(manager.mainControlPoints.size(), 4u);
    EXPECT_EQ(manager.mainControlPoints[2], Vec3(5, -2, 40));
    const SplinePath& path = *manager.path;
    EXPECT_NEAR(glm::distance(path.PointAt(path.length(), EndOfPath::Stop), Vec3(5, -3, 60)), 0, 0.01f);
    // Going from a joint to its distance and back must give the same point, so the curve passes
    // through its control points.
    EXPECT_NEAR(glm::distance(path.PointAt(path.ClosestDistance({0, -1, 20})), Vec3(0, -1, 20)), 0, 0.01f);
}

}
}
