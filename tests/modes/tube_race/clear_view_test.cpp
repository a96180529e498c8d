/*
 * Covers two components that react to where the camera's eye is. One hides a body's renderers
 * while it is near the eye and later restores them, and the other moves a skyline along with the
 * eye. Objects are moved between frames, and the effect is read after the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "modes/tube_race/clear_view.h"
#include "modes/tube_race/far_skyline.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceClearViewTest = EngineTest;

TEST_F(TubeRaceClearViewTest, ARiderCloseToTheEyeIsNotDrawnAndComesBackAsItWas)
{
    Object& eye = Object::Create("camera");
    Object& body = Object::Create("Car");
    body.SetPosition({0, 0, 30});
    auto& ring = body.AddChild("ring").Add<MeshRenderer>();
    auto& shadow = body.Add<BlobShadow>();
    auto& spareMouth = body.AddChild("mouth").Add<MeshRenderer>();
    // Switched off before the view first runs, so bringing the rider back must restore remembered
    // states and not simply enable everything.
    spareMouth.SetEnabled(false);
    auto& view = Object::Create("clear").Add<ClearView>();
    view.eye = eye;
    view.bodies = {body};
    RunFrames();
    EXPECT_TRUE(ring.enabled());

    // About 5.4 from the eye at the origin, the root of 9 + 4 + 16, against 30 before.
    body.SetPosition({3, 2, -4});
    RunFrames();
    EXPECT_FALSE(ring.enabled());
    EXPECT_FALSE(shadow.enabled());
    EXPECT_TRUE(body.activeSelf());

    body.SetPosition({0, 0, 30});
    RunFrames();
    EXPECT_TRUE(ring.enabled());
    EXPECT_TRUE(shadow.enabled());
    EXPECT_FALSE(spareMouth.enabled());
}

TEST_F(TubeRaceClearViewTest, TheFarSkylineStaysUnderTheEyeAtItsOwnHeight)
{
    Object& eye = Object::Create("camera");
    Object& skyline = Object::Create("skyline");
    skyline.SetPosition({0, -40, 0});
    skyline.Add<FarSkyline>().eye = eye;
    RunFrames();
    eye.SetPosition({300, 90, 700});
    RunFrames();
    EXPECT_EQ(skyline.position(), (Vec3{300, -40, 700}));
}

}
}
