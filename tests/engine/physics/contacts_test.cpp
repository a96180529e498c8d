/*
 * Checks which contacts and trigger overlaps are reported, to whom and how often, for colliders
 * with and without a body. Boxes made by the shared fixture carry a recorder whose log HeardBy
 * returns; a test moves them, runs physics steps and compares the logs in order. How a box is
 * moved matters: swept motion must report what lies on the way, a teleport must not.
 */
#include "engine/physics/layer_matrix.h"
#include "physics_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactsTest : public PhysicsTest {
protected:
    /// Sends an object along +x by the means that suit its kind.
    static void Drive(Object& object, float unitsPerStep, int steps, bool throughTransform = false)
    {
        // Empty for the static kind, which has no body and can only be moved by its transform.
        const Ref<Rigidbody> body = object.Get<Rigidbody>();
        // Distance per step divided by the length of a step is the speed. For a dynamic body this
        // is enough, and the loop below only runs the steps.
        if (body)
            body->SetVelocity(kRight * unitsPerStep / Time::kPhysicsStep);
        for (int i = 0; i < steps; ++i) {
            if (!body || throughTransform)
                object.Translate(kRight * unitsPerStep);
            else if (body->isKinematic())
                body->MovePosition(object.position() + kRight * unitsPerStep);
            RunSteps();
        }
    }
};

TEST_F(ContactsTest, EveryPairOfKindsWithABodyReportsOnceToBothSides)
{
    for (const Kind moverKind : {Kind::Static, Kind::Kinematic, Kind::Dynamic}) {
        for (const Kind targetKind : {Kind::Static, Kind::Kinematic, Kind::Dynamic}) {
            // Bit 0 makes the mover a trigger, bit 1 the target.
            for (const int triggers : {0b00, 0b01, 0b10, 0b11}) {
                SCOPED_TRACE(
                    fmt::format("mover {}, target {}, triggers {}", int(moverKind), int(targetKind), triggers));
                Restart();
                Object& mover = Box("mover", moverKind, {-2, 0, 0});
                Object& target = Box("target", targetKind, {0, 0, 0});
                mover.Require<Collider>().isTrigger = triggers & 0b01;
                target.Require<Collider>().isTrigger = triggers & 0b10;
                // From -2, 60 steps of 0.07 reach 2.2, past the far side, so the overlap also
                // ends. Solid boxes touch at -1, and 20 steps would take the mover to -0.6, enough
                // to press on but not to leave.
                Drive(mover, 0.07f, triggers ? 60 : 20);

                if (moverKind == Kind::Static && targetKind == Kind::Static) {
                    EXPECT_THAT(HeardBy(mover), IsEmpty());
                } else if (triggers) {
                    EXPECT_THAT(HeardBy(mover), ElementsAre("enter target", "exit target"));
                    EXPECT_THAT(HeardBy(target), ElementsAre("enter mover", "exit mover"));
                    // Exactly zero, because an overlap with a trigger pushes nothing.
                    EXPECT_EQ(target.position(), Vec3{0});
                } else {
                    EXPECT_THAT(HeardBy(mover), ElementsAre("hit target"));
                    EXPECT_THAT(HeardBy(target), ElementsAre("hit mover"));
                    const Collision& collision = mover.Require<ContactRecorder>().lastCollision;
                    EXPECT_NEAR(collision.point.x, -0.5f, 0.08f);
                    // The normal given to the mover points from the target back at it.
                    EXPECT_THAT(collision.normal, IsNear(-kRight, 0.01f));
                    EXPECT_EQ(target.position().x > 0.01f, targetKind == Kind::Dynamic);
                }
            }
        }
    }
}

TEST_F(ContactsTest, NothingFastMissesSomethingThin)
{
    const struct {
        Kind kind;
        bool throughTransform;
    } movers[] = {{Kind::Dynamic, false}, {Kind::Kinematic, false}, {Kind::Kinematic, true}};
    for (const auto& [kind, throughTransform] : movers) {
        // A mover 0.2 wide goes from -1.2 to 1.2 in a single step and never overlaps the target at
        // the end of one, so testing end positions alone would find nothing.
        for (const std::string_view form : {"trigger", "wall", "sheet", "loose"}) {
            SCOPED_TRACE(fmt::format("kind {}, through transform {}, {}", int(kind), throughTransform, form));
            Restart();
            Object& mover = Box("mover", kind, {-6, 0, 0}, Vec3{0.2f});
            Object& thin = Box("thin", form == "loose" ? Kind::Dynamic : Kind::Static, {0, 0, 0}, {0.02f, 4, 4});
            thin.Require<Collider>().isTrigger = form == "trigger";
            if (form == "sheet") {
                // The box has to go first, or it would report the hit in place of the mesh.
                DestroyNow(thin.Get<Collider>());
                thin.Add<MeshCollider>(Sheet(2));
                thin.SetEulerAngles({0, 90, 0});
            }
            RunSteps();
            Drive(mover, 2.4f, 5, throughTransform);

            if (form == "trigger") {
                EXPECT_THAT(HeardBy(thin), ElementsAre("enter mover", "exit mover"));
                continue;
            }
            EXPECT_THAT(HeardBy(thin), ElementsAre("hit mover"));
            // Only a dynamic body is held back. A kinematic one reports the hit and carries on to
            // the far side.
            EXPECT_EQ(mover.position().x < thin.position().x, kind == Kind::Dynamic);
        }
    }
}

TEST_F(ContactsTest, TeleportsTouchNothingOnTheWay)
{
    Object& wall = Box("wall", Kind::Static, {0, 0, 0});
    Object& kinematic = Box("kinematic", Kind::Kinematic, {-2, 0, 0});
    Object& dynamic = Box("dynamic", Kind::Dynamic, {0, -2, 0});
    Object& jumper = Box("jumper", Kind::Kinematic, {0, 0, -10});
    RunSteps();
    // Set outright, the position jumps from one side of the wall to the other. MovePosition would
    // have swept the path between.
    BodyOf(kinematic).SetPosition({2, 0, 0});
    dynamic.SetPosition({0, 2, 0});
    // Kinematic bodies moved by their transform are swept over 2.4 units a step in the test above,
    // but a jump of 20 counts as a teleport.
    jumper.SetPosition({0, 0, 10});
    RunSteps(2);
    EXPECT_THAT(HeardBy(wall), IsEmpty());
}

TEST_F(ContactsTest, ABodyHearsOfEachOfItsColliders)
{
    Object& zone = Box("zone", Kind::Static, {0, 0, 0}, Vec3{4});
    zone.Require<Collider>().isTrigger = true;
    Object& body = Box("body", Kind::Kinematic, {0, 0, 0});
    Object& part = Box("part", Kind::Static, {0, 1, 0});
    // Once parented, the bodiless box belongs to the body above it, which then hears of the zone
    // once for its own collider and once for this one.
    part.SetParent(body);
    RunSteps(3);
    EXPECT_THAT(HeardBy(zone), ElementsAre("enter body", "enter part"));
    EXPECT_THAT(HeardBy(body), ElementsAre("enter zone", "enter zone"));
    EXPECT_THAT(HeardBy(part), ElementsAre("enter zone"));

    HeardBy(zone).clear();
    part.SetActive(false);
    RunSteps();
    part.SetActive(true);
    RunSteps();
    // Switching the part off is not reported as an exit, and switching it on again enters only
    // that part, not the body a second time.
    EXPECT_THAT(HeardBy(zone), ElementsAre("enter part"));
}

TEST_F(ContactsTest, AShotThatRemovesItselfHitsOnlyTheNearerThing)
{
    Object& far = Box("far", Kind::Static, {1, 0, 0}, {0.1f, 1, 1});
    Object& near = Box("near", Kind::Dynamic, {0, 0, 0}, {0.1f, 1, 1});
    Object& shot = Box("shot", Kind::Kinematic, {-0.6f, 0, 0}, Vec3{0.1f});
    // The shot switches itself off and the box it hits destroys it, both while the contact is
    // being reported. The step must survive this and drop the hit on the farther box, which lies
    // on the same sweep.
    shot.Require<ContactRecorder>().onContact = [&] { shot.SetActive(false); };
    near.Require<ContactRecorder>().onContact = [&] { DestroyNow(Ref<Object>{shot}); };
    // Turns false once the object is destroyed, and so can be asked safely after the reference to
    // the shot is dead.
    const Ref<Object> alive = shot;
    BodyOf(shot).MovePosition({1.8f, 0, 0});
    RunSteps(3);
    EXPECT_FALSE(alive);
    EXPECT_THAT(HeardBy(near), ElementsAre("hit shot"));
    EXPECT_THAT(HeardBy(far), IsEmpty());
}

TEST_F(ContactsTest, LayersAndTheTriggerSwitchActOnBodiesAtRest)
{
    // Each change takes away the support of a crate that is already asleep. If it were not woken,
    // it would hang in the air.
    const std::function<void(Object&)> letGo[] = {
        [](Object& floor) { floor.layer = 9; },
        [](Object&) { Physics::SetLayersCollide(0, 0, false); },
        [](Object& floor) { floor.Require<Collider>().isTrigger = true; },
        [](Object& floor) { floor.SetActive(false); },
        [](Object& floor) {
            floor.Translate({200, 0, 0});
        },
    };
    for (const auto& change : letGo) {
        SCOPED_TRACE(&change - letGo);
        // Must also bring back the layer matrix: the second case stops layer 0 from colliding with
        // itself, and the crate of the next case has to land again.
        Restart();
        Physics::SetLayersCollide(0, 9, false);
        Object& floor = Floor();
        Object& crate = Box("crate", Kind::Dynamic, {0, 1, 0});
        // Boxes do not fall unless told to, which is why the other tests can leave them hanging in
        // space.
        BodyOf(crate).useGravity = true;
        ASSERT_TRUE(RunUntil([&] { return BodyOf(crate).isSleeping(); }, 3));
        EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
        EXPECT_THAT(HeardBy(crate), ElementsAre("hit floor"));

        change(floor);
        RunSeconds(1);
        EXPECT_LT(crate.position().y, -3);
    }
}

}
}
