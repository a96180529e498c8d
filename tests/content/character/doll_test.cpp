/*
 * Builds the hero's doll, a crowd doll and sets of loose pieces from nothing, runs the engine for
 * a stretch of simulated time and compares poses, velocities or materials. The first test holds
 * the two jointed dolls against each other. The other two work on loose pieces alone, which are
 * reset, blown apart and tinted.
 */
#include "content/character/doll.h"

#include "engine/animation/animator.h"
#include "engine/core/prefab.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/character/bonko_explosion_model_free.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class DollTest : public EngineTest {};

TEST_F(DollTest, TheHeroAndTheCrowdShareTheirBonesAndTheirMoves)
{
    Object& hero = BuildObject("hero", nullptr, [](Object& root) { AttachBonko(root); });
    Object& extra = BuildObject("extra", nullptr, [](Object& root) { AttachDoll(root, 11); });
    for (Object* doll : {&hero, &extra})
        AnimateDoll(*doll).Play("run");
    RunSeconds(0.3f);

    for (const char* bone : {"hips", "head", "grip_L", "grip_R", "foot_L", "foot_R"})
        EXPECT_LT(glm::distance(hero.Descendant(bone).position(), extra.Descendant(bone).position()), 1e-4f) << bone;
    EXPECT_EQ(hero.Descendant("hand_2_L").child(1).name, "grip_L") << "things are put in a hand's second child";
}

TEST_F(DollTest, LoosePiecesFlyApartInOnePlaneAndAreResetExactly)
{
    // The pieces are switched off as they are built, so both rounds start from an inactive object
    // that is reset first and only then switched on.
    Object& root = BuildObject("pieces", nullptr, [](Object& object) {
        AttachLoosePieces(object);
        object.SetActive(false);
    });
    auto& model = root.Require<BonkoExplosionModelFree>();
    const Object& head = root.Descendant("head");
    const Pose rest = head.localPose();

    for (int round = 0; round < 2; ++round) {
        model.ResetState();
        root.SetActive(true);
        model.Explosion();
        RunFrames(2);
        for (const Ref<Object>& piece : model.listPiece) {
            const Vec3 velocity = piece->Require<Rigidbody>().velocity();
            // Speeds from 9.5 to 20.5 pass, while the depth component must be exactly zero.
            EXPECT_NEAR(glm::length(velocity), 15, 5.5f) << piece->name;
            EXPECT_EQ(velocity.z, 0) << piece->name;
        }
        RunSeconds(1);
        EXPECT_GT(glm::distance(head.position(), rest.position), 1);

        // The engine runs on for a second after the reset, so speed left over from the explosion
        // would carry the head off its rest pose.
        model.ResetState();
        RunSeconds(1);
        EXPECT_EQ(head.localPose(), rest);
        root.SetActive(false);
    }
}

TEST_F(DollTest, TintingOneSetOfPiecesLeavesTheOthersAlone)
{
    auto& red = AttachLoosePieces(Object::Create("red"));
    auto& plain = AttachLoosePieces(Object::Create("plain"));
    red.SetColor(kBlack);
    // Fetched after the first tint, so the second one has to recolour this same material rather
    // than swap in another.
    const auto felt = red.object().Require<MeshRenderer>().sharedMaterials.front();
    red.SetColor({1, 0, 0, 1});
    EXPECT_EQ(felt->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plain.object().Require<MeshRenderer>().sharedMaterials.front()->color, kWhite);
}

}
}
