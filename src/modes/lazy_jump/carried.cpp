/*
 * Joins props and the character by making one the child of the other. A ball that touches one of
 * two named hands is hung on that hand's grip and loses its own body. A board does the reverse: it
 * freezes and straightens the character, frees his hands again, sets his soles on the deck, takes
 * him as its child and only then lets physics move it.
 */
#include "modes/lazy_jump/carried.h"

#include <array>

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/player.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {
namespace {

constexpr std::array<std::string_view, 4> kHands{"hand_1_L", "hand_1_R", "hand_2_L", "hand_2_R"};

/// The lowest point of his capsules, once every part of him stands straight.
float Soles(Object& character)
{
    // Starts from his own position, so that a character without capsules still gives a height.
    float lowest = character.position().y;
    character.ForEachInTree([&lowest](Object& part) {
        if (const Ref<CapsuleCollider> limb = part.Get<CapsuleCollider>()) {
            // An upright capsule of height 2 and radius 0.5 reaches (1 - 0.5) * 1 + 0.5 = 1 below
            // its centre; one lying flat reaches only its radius, 0.5.
            const float reach = (limb->height() / 2 - limb->radius()) * std::abs(limb->axis().y) + limb->radius();
            lowest = std::min(lowest, limb->worldCenter().y - reach);
        }
    });
    return lowest;
}

}

void FootBall::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider || !IsPlayer(*collision.collider))
        return;
    Log::Info("TestPl");
    Object& hand = collision.collider->object();
    // The grip is the hand's second child, so a hand with fewer than two cannot hold the ball.
    if ((hand.name != "hand_2_L" && hand.name != "hand_2_R") || hand.childCount() < 2)
        return;
    PlaySound("Click");
    Object& grip = hand.child(1);
    if (const Ref<Rigidbody> body = object().Get<Rigidbody>())
        body->SetKinematic(true);
    object().SetParent(grip);
    object().SetPosition(grip.position());
    // With no body of its own, the ball goes where its parent, the grip, goes.
    if (const Ref<Rigidbody> body = object().Get<Rigidbody>())
        bonko::Destroy(Ref<Component>(body.get()));
    PlayEffect("ball_appear_particles");
    if (const Ref<Object> foam = Scenes::Find("Foam_Particles", Search::IncludeInactive)) {
        if (const Ref<AudioSource> sound = object().Get<AudioSource>())
            sound->Play();
        PlayEffect("Foam_Particles");
    }
    // Only the catching goes, after one catch; the ball itself stays in the hand.
    bonko::Destroy(Ref<Component>(this));
}

void SkateBoard::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    const Ref<Player> launcher = other.object().GetInParent<Player>(Search::IncludeInactive);
    if (launcher)
        Board(launcher->object());
}

/// The trigger catches him wherever he first touches it, often head first and a body's length up: he is set down
/// with his soles on the deck, over the middle of the board, so that he rides it rather than hovers over it.
void SkateBoard::StandOnDeck(Object& character)
{
    const Ref<Object> deck = object().FindDescendant("deck");
    const Ref<CapsuleCollider> plank = deck ? deck->Get<CapsuleCollider>() : Ref<CapsuleCollider>();
    if (!plank)
        return;
    const Vec3 top = plank->worldCenter() + kUp * plank->radius();
    const Vec3 at = character.position();
    // Shifts him by the gap between deck and soles: with the deck at 1, his position at 3 and his
    // soles at 2.2, he goes to 3 + 1 - 2.2 = 1.8. His z is kept.
    character.SetPosition({top.x, at.y + top.y - Soles(character), at.z});
}

void SkateBoard::Board(Object& character)
{
    const Ref<Rigidbody> board = object().Get<Rigidbody>();
    if (board)
        board->SetVelocity(Vec3(0));

    std::array<Ref<Joint>, 4> hands;
    std::array<Ref<Rigidbody>*, 4> remembered{&Hand1L, &Hand1R, &Hand2L, &Hand2R};
    // The hands' connections are noted now, because the next loop clears the joint of every part
    // that has a body.
    for (size_t i = 0; i < kHands.size(); ++i) {
        if (const Ref<Object> hand = character.FindDescendant(kHands[i]))
            hands[i] = hand->Get<Joint>();
        *remembered[i] = hands[i] ? hands[i]->connectedBody() : Ref<Rigidbody>();
    }

    character.ForEachInTree([this](Object& part) {
        if (const Ref<Rigidbody> body = part.Get<Rigidbody>()) {
            body->SetVelocity(Vec3(0));
            body->SetKinematic(true);
            if (const Ref<Joint> joint = part.Get<Joint>()) {
                rb.push_back(joint->connectedBody());
                joint->SetConnectedBody({});
            }
        }
        part.SetRotation(kNoRotation);
    });

    // The hands are joined up again only after the straightening, and handed back to physics, so
    // that they can swing while the rest of him is stiff.
    for (size_t i = 0; i < hands.size(); ++i) {
        if (!hands[i])
            continue;
        hands[i]->SetConnectedBody(*remembered[i]);
        if (const Ref<Rigidbody> body = hands[i]->object().Get<Rigidbody>())
            body->SetKinematic(false);
    }

    if (const Ref<Rigidbody> root = character.Get<Rigidbody>())
        root->SetKinematic(true);
    // Soles needs him straight, so this must follow the loop that resets the rotations.
    StandOnDeck(character);
    character.SetParent(object());
    if (board)
        board->SetKinematic(false);
    if (const Ref<Player> launcher = character.Get<Player>())
        launcher->SetEnabled(false);
    if (const Ref<BoxCollider> box = object().Get<BoxCollider>())
        bonko::Destroy(Ref<Component>(box.get()));
}

}
