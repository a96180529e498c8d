/*
 * Checks how bodies answer to forces, moves, parents and the arrival or removal of a Rigidbody.
 * The scenes are small enough for the expected numbers to be worked out by hand, with a physics
 * step of 0.02 seconds. Most bodies are weightless, so that nothing but the tested effect moves
 * them.
 */
#include "physics_test.h"

namespace bonko {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ForceModesActOnceInTheFrameABodyTurnsDynamic)
{
    // For a mass of 4 and a strength of 10: Force gives 10 / 4 * 0.02 = 0.05, Acceleration 10 *
    // 0.02 = 0.2, Impulse 10 / 4 = 2.5, and VelocityChange the full 10.
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::Force, 0.05f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 2.5f},
                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        Restart();
        Rigidbody& body = BodyOf(Box("box", Kind::Kinematic, {0, 0, 0}));
        body.mass = 4;
        // Pushed while still kinematic, so this must leave no trace: the velocity expected below
        // has no upward part.
        body.AddForce(kUp * 10.0f, mode);
        body.SetKinematic(false);
        body.AddForce(kRight * 10.0f, mode);
        RunSteps(3);
        EXPECT_THAT(body.velocity(), IsNear(kRight * speed, 1e-4f));
        // Three steps of 0.02 seconds at full speed, so the push has to act before the first move
        // and not be repeated later.
        EXPECT_THAT(body.position(), IsNear(kRight * speed * 0.06f, 1e-4f));

        body.SetKinematic(true);
        body.SetKinematic(false);
        RunSteps();
        EXPECT_EQ(body.velocity(), Vec3{0});
    }
}

TEST_F(RigidbodyTest, APushOffCentreWakesAndSpinsButNotAboutFrozenAxes)
{
    Rigidbody& body = BodyOf(Box("box", Kind::Dynamic, {5, 5, 5}));
    body.angularDrag = 0;
    body.frozenPosition.z = true;
    body.frozenRotation.x = true;
    ASSERT_TRUE(RunUntil([&] { return body.isSleeping(); }, 2));
    // The lever (0, 0.5, 0) and the impulse (1, 0, 1) give a turning impulse of (0.5, 0, -0.5).
    // The x part is frozen, and -0.5 divided by 1/6 is -3.
    body.AddForceAtPosition({1, 0, 1}, {5, 5.5f, 5}, ForceMode::Impulse);
    RunSteps();
    EXPECT_THAT(body.velocity(), IsNear(kRight, 1e-4f));
    // Half a unit of leverage on a unit cube, whose inertia is a sixth.
    EXPECT_THAT(body.angularVelocity(), IsNear(Vec3(0, 0, -3), 1e-3f));
}

TEST_F(RigidbodyTest, MovePositionKeepsTheVelocityAndSlidesAlongScenery)
{
    Object& flyer = Box("flyer", Kind::Dynamic, {0, 0, 0});
    Box("wall", Kind::Static, {0, 0, 2}, {50, 50, 0.1f});
    BodyOf(flyer).SetVelocity(kUp);
    for (int step = 0; step < 50; ++step) {
        BodyOf(flyer).MovePosition(flyer.position() + Vec3{0.1f, 0, 0.3f});
        RunSteps();
    }
    // x is 50 * 0.1 = 5, and y is one second of the body's own velocity. z stops where the box
    // meets the wall: 2 - 0.05 - 0.5 = 1.45.
    EXPECT_THAT(flyer.position(), IsNear(Vec3(5, 1, 1.45f), 0.02f));
    EXPECT_THAT(BodyOf(flyer).velocity(), IsNear(kUp, 0.02f));
    EXPECT_THAT(HeardBy(flyer), testing::ElementsAre("hit wall"));
}

TEST_F(RigidbodyTest, NestedBodiesMoveOnTheirOwnButTeleportTogether)
{
    Object& child = Box("child", Kind::Dynamic, {0, 3, 0});
    Object& parent = Box("parent", Kind::Dynamic, {0, 0, 0});
    Object& rider = Box("rider", Kind::Kinematic, {0, 0.8f, 0});
    child.SetParent(parent);
    rider.SetParent(parent);
    BodyOf(parent).SetVelocity(kRight);
    RunSteps(100);
    EXPECT_THAT(parent.position(), IsNear(Vec3(2, 0, 0), 1e-3f));
    EXPECT_THAT(rider.position(), IsNear(Vec3(2, 0.8f, 0), 1e-3f));
    EXPECT_THAT(child.position(), IsNear(Vec3(0, 3, 0), 1e-3f));

    // Moving the parent's object by hand is a teleport and takes the dynamic child along, unlike
    // the simulated motion above.
    parent.Translate({0, 0, 7});
    RunSteps();
    EXPECT_THAT(child.position(), IsNear(Vec3(0, 3, 7), 1e-3f));
    EXPECT_THAT(BodyOf(parent).velocity(), IsNear(kRight, 1e-4f));
}

TEST_F(RigidbodyTest, CollidersFollowBodiesThatComeAndGo)
{
    Floor();
    Object& holder = Object::Create("holder");
    holder.SetPosition({0, 3, 0});
    holder.SetLocalScale(2);
    holder.AddChild("left", {-1, 0, 0}).Add<BoxCollider>();
    holder.AddChild("right", {1, 0, 0}).Add<BoxCollider>();
    // Lets the boxes take part as scenery first, so that adding the body has to turn colliders
    // already in use into parts of it.
    RunSteps(5);

    auto& body = holder.Add<Rigidbody>();
    ASSERT_TRUE(RunUntil([&] { return body.isSleeping(); }, 4));
    EXPECT_THAT(holder.position(), IsNear(kUp, 0.1f));

    DestroyNow(Ref<Component>{body});
    Object& crate = Box("crate", Kind::Dynamic, {2, 4, 0});
    BodyOf(crate).useGravity = true;
    RunSeconds(2);
    // Without its body the holder is scenery again. Its boxes are 2 high at this scale and rest on
    // the floor, so a unit crate on top has its centre at 2 + 0.5.
    EXPECT_NEAR(crate.position().y, 2.5f, 0.03f);
    EXPECT_THAT(HeardBy(crate), testing::ElementsAre("hit right"));
}

TEST_F(RigidbodyTest, BouncinessReturnsItsShareOfSlowAndFastImpacts)
{
    // The fast ball covers 0.6 units a step, more than its diameter of 0.4, and must still bounce
    // off the floor.
    for (const float speed : {3.0f, 30.0f}) {
        Restart();
        Floor();
        Object& ball = Object::Create("ball");
        ball.SetPosition({0, 1, 0});
        ball.Add<SphereCollider>(0.2f).bounciness = 0.5f;
        auto& body = ball.Add<Rigidbody>();
        body.useGravity = false;
        body.SetVelocity(-kUp * speed);
        RunSteps(30);
        EXPECT_NEAR(body.velocity().y, speed / 2, speed * 0.1f);
    }
}

}
}
