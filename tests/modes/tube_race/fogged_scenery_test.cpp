/*
 * Checks that scenery hidden by fog is switched off and comes back when the view or the fog
 * changes. The fixture places three pieces around an eye at the origin, and the tests read their
 * enabled states after a frame. The geometric rule behind it is also tested alone, with a box and
 * a viewing direction.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/environment.h"
#include "engine/render/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "modes/tube_race/fogged_scenery.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

/// Fog that ends 100 ahead of an eye at the origin, and three small pieces: ahead, far ahead and far to the right.
class TubeRaceFoggedSceneryTest : public EngineTest {
protected:
    TubeRaceFoggedSceneryTest()
    {
        Object& air = Object::Create("air");
        auto& environment = air.Add<Environment>();
        environment.fog = true;
        environment.fogEnd = 100;
        Object& scenery = Object::Create("scenery");
        // The order here is the order of the flags in the tests: ahead, far ahead, far to the
        // right.
        for (const Vec3 at : {Vec3{0, 0, 50}, Vec3{0, 0, 300}, Vec3{300, 0, 0}})
            pieces.push_back(&Piece(scenery, at));
        auto& fogged = Object::Create("fog").Add<FoggedScenery>();
        fogged.eye = eye;
        fogged.scenery = scenery;
    }

    static MeshRenderer& Piece(Object& scenery, Vec3 at)
    {
        Geometry square;
        for (const Vec3 corner : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{-1, 0, 1}})
            square.vertices.push_back({.position = at + corner});
        square.indices = {0, 1, 2};
        auto& renderer = scenery.AddChild("piece").Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(square);
        return renderer;
    }

    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const MeshRenderer* piece : pieces)
            shown.push_back(piece->enabled());
        return shown;
    }

    // Both members are initialised before the constructor's body runs, which uses the eye and
    // fills the list.
    Object& eye = Object::Create("eye");
    std::vector<MeshRenderer*> pieces;
};

TEST_F(TubeRaceFoggedSceneryTest, OnlyWhatLiesWhollyPastTheFogsEndIsSwitchedOffAsTheEyeTurns)
{
    RunFrames(2);
    // Depth, not distance, decides: the piece far to the side is near the eye's plane.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));

    // The eye now looks along +x. The right piece gets a depth of about 300 and goes, and the far
    // one ahead drops to about 0 and returns.
    eye.SetRotation(Euler(0, 90, 0));
    RunFrames();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));

    Environment::Current().fog = false;
    RunFrames();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST(TubeRaceWhollyDeeperTest, ABoxIsPastADepthOnlyWhenItsNearestCornerIs)
{
    Box box;
    box.Include({-5, -5, 90});
    box.Include({5, 5, 200});
    // The box spans depths 90 to 200, so its nearest corner is short of 100 but past 80. Looking
    // the other way, its depths run from -200 to -90.
    EXPECT_FALSE(WhollyDeeperThan(box, Vec3(0), {0, 0, 1}, 100));
    EXPECT_TRUE(WhollyDeeperThan(box, Vec3(0), {0, 0, 1}, 80));
    EXPECT_FALSE(WhollyDeeperThan(box, Vec3(0), {0, 0, -1}, 80));
}

}
}
