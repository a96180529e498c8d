/*
 * Drives an arm that is jointed to a kinematic shoulder and reads the outcome from the arm's pose.
 * The tests spin the arm into its angle limits, change a limit while it moves, push it away from
 * the rest pose of its spring, and cut and restore the connection under gravity.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace bonko {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// A weightless arm that hangs from a fixed shoulder at the origin.
    static Joint& Arm(const JointSettings& settings)
    {
        Object& shoulder = Box("shoulder", Kind::Kinematic, {0, 0, 0});
        Object& arm = shoulder.AddChild("arm");
        arm.Add<CapsuleCollider>(0.1f, 1.0f, Vec3{0, -0.5f, 0});
        arm.Add<Rigidbody>().useGravity = false;
        auto& joint = arm.Add<Joint>();
        joint.settings = settings;
        joint.SetConnectedBody(BodyOf(shoulder));
        return joint;
    }

    // The turn comes back signed, so that it can be compared with negative limits such as -30.
    static float TurnAbout(int axis, const Joint& joint)
    {
        return DeltaAngle(0, joint.object().localEulerAngles()[axis]);
    }
};

TEST_F(JointTest, StopsAtEachLimit)
{
    const JointSettings limits{.minAngles = {-10, -20, -30}, .maxAngles = {70, 40, 120}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float way : {-1.0f, 1.0f}) {
            Restart();
            const Joint& joint = Arm(limits);
            for (int step = 0; step < 200; ++step) {
                // The spin is renewed before each step, because the limit takes it away. At 0.02
                // seconds a step, 200 steps at 3 radians a second would make 12 radians, far
                // beyond the widest limit of 120 degrees.
                Vec3 spin{0};
                spin[axis] = 3 * way;
                BodyOf(joint.object()).SetAngularVelocity(spin);
                RunSteps();
            }
            EXPECT_NEAR(TurnAbout(axis, joint), (way < 0 ? limits.minAngles : limits.maxAngles)[axis], 2) << axis;
            EXPECT_THAT(joint.object().position(), IsNear(Vec3{0}, 0.025f));
        }
    }
}

TEST_F(JointTest, HeedsLimitsChangedInPlay)
{
    Joint& joint = Arm({.minAngles = {0, 0, -30}, .maxAngles = {0, 0, 30}});
    // The last limit lies below the angle reached before it, so the joint has to bring the arm
    // back from 90 to 60 degrees against the spin.
    for (const float limit : {30.0f, 90.0f, 60.0f}) {
        joint.settings.maxAngles.z = limit;
        for (int step = 0; step < 100; ++step) {
            BodyOf(joint.object()).SetAngularVelocity({0, 0, 3});
            RunSteps();
        }
        EXPECT_NEAR(TurnAbout(2, joint), limit, 2);
    }
}

TEST_F(JointTest, SpringsBackToThePoseItWasLastActivatedIn)
{
    Object& arm = Arm({.spring = 20, .damping = 2}).object();
    for (const float rest : {0.0f, 80.0f}) {
        // The arm is turned while inactive, so that the activation below takes the new angle as
        // the rest pose.
        arm.SetActive(false);
        arm.SetLocalEulerAngles({0, 0, rest});
        arm.SetActive(true);
        BodyOf(arm).AddForce(arm.right() * 3.0f, ForceMode::VelocityChange);
        RunSteps(6);
        EXPECT_GT(Angle(arm.rotation(), Euler(0, 0, rest)), 10);
        ASSERT_TRUE(RunUntil([&] { return BodyOf(arm).isSleeping(); }, 5));
        EXPECT_LT(Angle(arm.rotation(), Euler(0, 0, rest)), 1.5f);
    }
}

TEST_F(JointTest, LetsGoWhileDisconnectedAndWhenItsAnchorIsGone)
{
    Joint& joint = Arm({});
    Object& arm = joint.object();
    const Ref<Rigidbody> shoulder = joint.connectedBody();
    // Without its collider the shoulder can't hold the arm up by contact, which leaves the joint
    // as the support.
    shoulder->object().Require<Collider>().SetEnabled(false);
    BodyOf(arm).useGravity = true;
    const auto fall = [&] {
        const float before = arm.position().y;
        RunSeconds(1);
        return before - arm.position().y;
    };

    EXPECT_LT(fall(), 0.03f);
    joint.SetConnectedBody(nullptr);
    EXPECT_GT(fall(), 4);
    joint.SetConnectedBody(shoulder);
    EXPECT_LT(fall(), 0.03f);
    DestroyNow(shoulder);
    EXPECT_GT(fall(), 4);
}

}
}
