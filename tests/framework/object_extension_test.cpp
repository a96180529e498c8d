/*
 * Exercises the helpers for object trees, facing, timers, rotations, cameras and 2D bodies on
 * small scenes built inside each test. Expected values follow from simple geometry, such as a
 * camera turned to look along x or a target ten units away. Directions and positions are compared
 * with a tolerance, while names and traces must match exactly.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/util/camera_extension.h"
#include "framework/util/component_extension.h"
#include "framework/util/geometry_extension.h"
#include "framework/util/physics_body_2d_extension.h"
#include "framework/util/transform_extension.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace bonko {
namespace {

using namespace TransformExtension;

using ObjectExtensionTest = EngineTest;

std::string Names(const std::vector<Ref<Object>>& objects)
{
    std::string names;
    for (const Ref<Object>& object : objects)
        names += object->name + " ";
    return names;
}

TEST_F(ObjectExtensionTest, SearchesGoDepthFirstAndSkipInactiveBranches)
{
    Object& root = Object::Create("root");
    root.AddChild("peg1").AddChild("peg2");
    root.AddChild("box").AddChild("peg3");
    root.AddChild("peg4");
    // The 1 limits the change to the first child, peg1, which hides peg2 with it. The 0 further
    // down means no limit.
    SetActiveChild(root, false, 1);
    EXPECT_EQ(CountChildActiveSelf(root), 2);

    std::vector<Ref<Object>> found;
    // Results are appended, so `found` holds the active objects first and then the matches of the
    // second search, which includes inactive ones.
    GetAllChildRecursive(root, false, found);
    FindAllChildRecursive_StartWithName(root, "peg", true, found);
    EXPECT_EQ(Names(found), "box peg3 peg4 peg1 peg2 peg3 peg4 ");
    // peg1 is inactive, so the recursive search goes on into box and finds peg3. The plain search
    // looks at direct children only and ends at peg4.
    EXPECT_EQ(FindChildRecursive_StartWithName(root, "peg", false)->name, "peg3");
    EXPECT_EQ(FindChild_StartWithName(root, "peg", false)->name, "peg4");

    SetActiveChild(root, false, 0);
    EXPECT_EQ(CountChildActiveSelf(root), 0);
    DestroyAllChildImmediate(root.child(0));
    DestroyAllChild(root);
    // The immediate variant has already emptied the first child, while the three children of root
    // stay until the next frame.
    EXPECT_EQ(std::pair(root.childCount(), root.child(0).childCount()), std::pair(3, 0));
    RunFrames();
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(ObjectExtensionTest, FlipsMirrorOneAxisAndLeaveTheOther)
{
    Object& sprite = Object::Create("sprite");
    FlipY(sprite);
    EXPECT_THAT(sprite.up(), IsNear(-kUp));
    EXPECT_THAT(sprite.right(), IsNear(kRight));
    FlipY(sprite);
    FlipX(sprite);
    EXPECT_THAT(sprite.up(), IsNear(kUp));
    EXPECT_THAT(sprite.right(), IsNear(-kRight));

    // (-3, 4) has length 5, so the right axis becomes (-0.6, 0.8). Forward is expected reversed,
    // as a half turn from FlipX leaves it.
    RightLookAt2D(sprite, {-3, 4});
    EXPECT_THAT(sprite.right(), IsNear(Vec3(-0.6f, 0.8f, 0)));
    EXPECT_THAT(sprite.forward(), IsNear(-kForward));

    Object& target = Object::Create("target");
    target.SetPosition({5, 0, 0});
    // The sprite's right axis still leans towards negative x while the target lies at +5.
    EXPECT_FALSE(IsXLookAt(sprite, target));
    SetXLookAt(sprite, target);
    EXPECT_TRUE(IsXLookAt(sprite, target));
}

TEST_F(ObjectExtensionTest, TimersRunOnTheirClockOrAtOnce)
{
    auto& runner = Object::Create("runner").Add<RoutineRunner>();
    std::string trace;
    // With time stopped, the first timer never fires. The one passing true counts real time, and a
    // delay of zero runs inside the call, before any frame.
    Time::SetTimeScale(0);
    SceneComponentExtension::StartTimer(runner, 0.1f, [&] { trace += "scaled "; });
    SceneComponentExtension::StartTimer(
        runner, 0.1f, [&] { trace += "real "; }, true);
    SceneComponentExtension::StartTimer(runner, 0, [&] { trace += "now "; });
    EXPECT_EQ(trace, "now ");
    RunSeconds(1);
    EXPECT_EQ(trace, "now real ");
}

TEST_F(ObjectExtensionTest, ClampingAnAxisSurvivesAHalfTurn)
{
    using namespace QuaternionExtension;
    // 300 degrees counts as -60 and so clamps to -30. The last two inputs have w = 0: a half turn
    // about x is cut to 30, while one about y has no x part to clamp and stays as it is.
    const std::pair<Quat, Quat> cases[] = {
        {ClampAroundAxisX(Euler(60, 0, 0), -30, 30), Euler(30, 0, 0)},
        {ClampAroundAxisY(Euler(0, 300, 0), -30, 30), Euler(0, -30, 0)},
        {ClampAroundAxisZ(Euler(0, 0, 10), -30, 30), Euler(0, 0, 10)},
        {ClampAroundAxisX(Quat(0, 1, 0, 0), -30, 30), Euler(30, 0, 0)},
        {ClampAroundAxisX(Quat(0, 0, 1, 0), -30, 30), Euler(0, 180, 0)},
    };
    for (const auto& [clamped, expected] : cases) {
        EXPECT_EQ(clamped.w, 1);
        // The result is scaled so that w is 1, not to unit length, so it needs normalizing first.
        // The absolute value is taken because q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(glm::normalize(clamped), expected)), 1, 1e-5);
    }
}

TEST_F(ObjectExtensionTest, CameraMeasuresAgreeWithItsProjection)
{
    using namespace CameraExtension;
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.object().SetPose({{1, 2, 3}, Euler(0, 90, 0)});
    // The camera looks along x, so depth is 6 - 1 = 5 whatever y and z are, and negative behind
    // it.
    EXPECT_NEAR(CalculateDeptOfPos(camera, {6, 9, 9}), 5, 1e-4);
    EXPECT_NEAR(CalculateDeptOfPos(camera, {-4, 9, 9}), -5, 1e-4);
    EXPECT_THAT(Vector3Extension::ProjectPointOnDirection({3, 4, 0}, {1, 1, 0}, {-2, 0, 0}), IsNear(Vec3(3, 1, 0)));

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 diagonal = camera.ViewportToWorldPoint({1, 1, 4}) - camera.ViewportToWorldPoint({0, 0, 4});
        // Looking along x puts the screen's width on the z axis. The size at -4 must equal the one
        // spanned by the corners at 4, so the sign of the distance is ignored.
        EXPECT_THAT(GetScreenSizeInWorldCoords(camera, -4), IsNear(Vec2(-diagonal.z, diagonal.y)));
    }
}

TEST_F(ObjectExtensionTest, A2DBodyIsPushedAndSteeredThroughItsVelocity)
{
    using namespace PhysicsBody2DExtension;
    auto& body = Object::Create("body").Add<Rigidbody2D>();
    Object& target = Object::Create("target");
    target.SetPosition({10, 0, 0});
    RunFrames();

    // The body is 1 away from the centre, so a radius of 1 adds nothing at all. A radius of 4
    // leaves 1 - 1/4 of the force: 8 x 0.75 = 6 away from the centre, plus the 3 upwards.
    AddExplosionForce(body, 8, {1, 0}, 1, 3, ForceMode::Impulse);
    AddExplosionForce(body, 8, {1, 0}, 4, 3, ForceMode::Impulse);
    EXPECT_THAT(body.velocity(), IsNear(Vec2(-6, 3)));

    // One call adds 1 towards the target, or 2 when the body is moving away from it. Inside the
    // restricted radius (distance 10, radius 11) the push turns away from the target. A body
    // already above the speed limit of 10 is left alone.
    const struct {
        Vec2 velocity;
        float restrictRadius;
        Vec2 expected;
    } cases[] = {
        {{0, 0}, 0, {1, 0}}, {{6, 0}, 0, {7, 0}}, {{-6, 0}, 0, {-4, 0}}, {{-6, 0}, 11, {-7, 0}}, {{60, 0}, 0, {60, 0}},
    };
    for (const auto& [velocity, restrictRadius, expected] : cases) {
        body.SetVelocity(velocity);
        FollowTarget(body, target, 60, 10, restrictRadius);
        EXPECT_THAT(body.velocity(), IsNear(expected));
    }
}

}
}
