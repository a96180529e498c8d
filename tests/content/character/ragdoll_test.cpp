/*
 * Puts a jointed Bonko in a closed room, strikes, flings or carries him, and checks that he holds
 * together, stays inside the walls and settles. Place builds the scene and records where each
 * jointed limb sits on its parent. InOnePiece measures against that record, and AtRest asks
 * whether the limbs' bodies are asleep. Place has to come first, and again after a Restart: with
 * nothing recorded both checks pass without looking at anything.
 */
#include "content/character/ragdoll.h"

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class RagdollTest : public EngineTest {
protected:
    static constexpr float kRoomHalfSize = 4;
    /// An arm that is crushed against a wall gives a little, which the felt hides.
    static constexpr float kMostStretch = 0.15f;

    /// Bonko, facing the camera, in a closed room with thin walls whose floor is at height 0.
    void Place(RagdollStyle style, float height)
    {
        Object& room = Object::Create("room");
        for (const Vec3 axis : {kRight, kUp, kForward}) {
            for (const float side : {-1.0f, 1.0f}) {
                // The mix takes 0.2 along the wall's own axis and 12 along the other two, so
                // neighbouring walls overlap at the corners and leave no gap. The floor, for
                // example, is centred at 4 - 4.1 = -0.1, which puts its top face at 0.
                room.Add<BoxCollider>(glm::mix(Vec3{3 * kRoomHalfSize}, Vec3{0.2f}, axis),
                                      kUp * kRoomHalfSize + axis * side * (kRoomHalfSize + 0.1f));
            }
        }
        Object& doll = PlaceModel(room, "models/bonko");
        doll.SetPose({kUp * height, Euler(0, 180, 0)});
        ragdoll = AddRagdoll(doll, style, "Player");
        // One test calls Place twice, and sockets from the earlier doll must not be checked.
        sockets.clear();
        // Read before any frame has run, while the limbs still sit where the model puts them.
        for (const Ref<Joint>& joint : doll.GetAllInChildren<Joint>())
            sockets.emplace_back(joint->object(), joint->object().localPosition());
    }

    bool AtRest() const
    {
        return std::ranges::all_of(ragdoll.limbs,
                                   [](Ref<Object> limb) { return limb->Get<Rigidbody>()->isSleeping(); });
    }

    /// Written so that a NaN fails it.
    testing::AssertionResult InOnePiece() const
    {
        for (const auto& [limb, socket] : sockets) {
            if (!(glm::distance(limb->localPosition(), socket) < kMostStretch))
                return testing::AssertionFailure()
                       << limb->name << " has come off by " << glm::distance(limb->localPosition(), socket);
            // Measured from the middle of the room. The limit of 4.1 lies halfway through a wall's
            // thickness, so a limb may press into a wall but its centre may not pass through.
            const Vec3 inRoom = glm::abs(limb->Get<Collider>()->worldCenter() - kUp * kRoomHalfSize);
            if (!glm::all(glm::lessThan(inRoom, Vec3{kRoomHalfSize + 0.1f})))
                return testing::AssertionFailure() << limb->name << " has gone through a wall";
        }
        return testing::AssertionSuccess();
    }

    Ragdoll ragdoll;
    std::vector<std::pair<Ref<Object>, Vec3>> sockets;
};

TEST_F(RagdollTest, SurvivesAThousandBlowsAndComesToRest)
{
    for (const RagdollStyle style : {RagdollStyle::Anchored, RagdollStyle::Loose}) {
        SCOPED_TRACE(static_cast<int>(style));
        Restart();
        Place(style, 2);
        // The fixed seed gives the same blows on each run, so the blow number in a failure can be
        // found again.
        RandomGenerator random{7};
        for (int blow = 0; blow < 1000; ++blow) {
            Object& limb = *random.Pick(ragdoll.limbs);
            // Up to 0.1 off the limb's centre, so that a blow can spin the limb as well as push
            // it.
            const Vec3 point = limb.Get<Collider>()->worldCenter() + random.InsideUnitSphere() * 0.1f;
            limb.Get<Rigidbody>()->AddForceAtPosition(random.OnUnitSphere() * random.Range(0.0f, 20.0f), point,
                                                      ForceMode::VelocityChange);
            // The next blow comes after a few frames, without waiting for rest, so that the blows
            // pile up.
            for (int frames = random.Range(1, 10); frames > 0; --frames) {
                RunFrames();
                ASSERT_TRUE(InOnePiece()) << "after blow " << blow;
            }
        }
        EXPECT_TRUE(RunUntil([&] { return AtRest(); }, 12));
    }
}

TEST_F(RagdollTest, FlungHeTumblesInHisPlaneAndSettlesOnTheFloor)
{
    RandomGenerator random{3};
    Place(RagdollStyle::Loose, 1);
    for (int fling = 0; fling < 40; ++fling) {
        // Turning "up" about the z axis keeps the push in the x-y plane, at most 80 degrees from
        // the vertical. A drift in z would therefore come from the ragdoll itself.
        ragdoll.root->AddForce(Euler(0, 0, random.Range(-80.0f, 80.0f)) * kUp * random.Range(4.0f, 20.0f),
                               ForceMode::VelocityChange);
        // Lets the push take effect before the wait, which could otherwise find him still asleep
        // from the fling before.
        RunFrames(2);
        ASSERT_TRUE(RunUntil([&] { return AtRest(); }, 12)) << "fling " << fling;
        EXPECT_TRUE(InOnePiece());
        EXPECT_NEAR(ragdoll.root->position().z, 0, 1e-3f);
        EXPECT_LT(ragdoll.root->position().y, 1.2f);
        // He was placed with a half turn, so he faces -z. The bound allows about 8 degrees off
        // that.
        EXPECT_LT(ragdoll.root->object().forward().z, -0.99f);
    }
}

TEST_F(RagdollTest, AnchoredHeReelsFromABlowAndStandsUpAgain)
{
    Place(RagdollStyle::Anchored, 2);
    Object& head = ragdoll.root->object().Descendant("head");
    const Quat upright = head.rotation();
    for (const Vec3 way : {kForward, kRight, -kForward}) {
        head.Get<Rigidbody>()->AddForce(way * 10.0f, ForceMode::VelocityChange);
        RunSeconds(0.12f);
        // An upright head gives 0 here, so it must have tipped at least 17 degrees or so towards
        // the push.
        EXPECT_GT(glm::dot(head.up(), way), 0.3f);
        ASSERT_TRUE(RunUntil([&] { return AtRest(); }, 5));
        EXPECT_LT(Angle(head.rotation(), upright), 3);
    }
}

TEST_F(RagdollTest, ResetAndLiftedInTheStepHeArrivesCalmAndUpright)
{
    Place(RagdollStyle::Anchored, 0.5f);
    for (const Ref<Object>& limb : ragdoll.limbs)
        limb->Get<Rigidbody>()->AddForce({10, 0, 10}, ForceMode::VelocityChange);
    RunSeconds(0.15f);
    // Each limb goes back to its socket while switched off, in the middle of the reeling. None of
    // the speed from the push may survive that, or the checks below would see him tilt.
    for (const auto& [limb, socket] : sockets) {
        limb->SetActive(false);
        limb->SetLocalPose({socket});
        limb->SetActive(true);
    }

    for (int frame = 0; frame < 60; ++frame) {
        // Sixty steps of 0.07 lift him by 4.2, with his shape and his uprightness checked after
        // each one.
        ragdoll.root->SetPosition(ragdoll.root->position() + kUp * 0.07f);
        RunFrames();
        ASSERT_TRUE(InOnePiece());
        ASSERT_LT(Angle(ragdoll.root->object().Descendant("head").up(), kUp), 3);
    }
}

TEST_F(RagdollTest, FrozenOnARollingBoardHeRidesAlongWithLooseArms)
{
    Place(RagdollStyle::Loose, 0.1f);
    Object& board = Object::Create("board");
    board.SetPosition(kUp * 0.1f);
    board.Add<BoxCollider>(Vec3{1.5f, 0.2f, 1}).friction = 0;
    board.Add<Rigidbody>().mass = 10;
    // Kinematic limbs follow the board through the hierarchy instead of the forces. The limbs
    // whose names start with "hand" stay dynamic and swing from their joints.
    for (const Ref<Object>& limb : ragdoll.limbs)
        limb->Get<Rigidbody>()->SetKinematic(!limb->name.starts_with("hand"));
    ragdoll.root->object().SetParent(board);

    board.Get<Rigidbody>()->SetVelocity(kRight * 3.0f);
    RunSeconds(0.8f);
    // Without friction the board should keep its speed: 3 units a second for 0.8 seconds is 2.4.
    EXPECT_NEAR(board.position().x, 2.4f, 0.15f);
    EXPECT_NEAR(ragdoll.root->position().x, board.position().x, 0.01f);
    EXPECT_TRUE(InOnePiece());
}

}
}
