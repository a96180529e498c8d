/*
 * Turns a bare root into a doll that can be aimed at, hurt and made to pull faces, with everything
 * wired to one `RagdollCharacter`. The order of the steps matters. The model comes first, because
 * later steps look up its bones and face parts by name, and the ragdoll comes before the acting,
 * which requires bodies on the head and a hand.
 */
#include "content/torture/ragdoll_target.h"

#include "content/character/doll.h"
#include "content/character/ragdoll.h"
#include "content/torture/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/torture/feel/ragdoll_acting.h"
#include "game/torture/positioning.h"
#include "game/torture/ragdoll_character.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_manager.h"

namespace bonko::playground {
namespace {

// A place given relative to a bone, so that it moves along with that bone.
struct AimPoint {
    std::string_view bone;
    Vec3 offset;
};

/// Off the middle, so that hits spin him, and high, because what is thrown sags on its way.
constexpr std::array<AimPoint, 8> kAimPoints{{{"head", {0, 0.62f, 0}},
                                              {"head", {-0.22f, 0.45f, 0}},
                                              {"head", {0.22f, 0.45f, 0}},
                                              {"hips", {-0.14f, 0.36f, 0}},
                                              {"hips", {0.14f, 0.36f, 0}},
                                              {"hips", {0, 0.14f, 0}},
                                              {"leg_L", {0, -0.05f, 0}},
                                              {"leg_R", {0, -0.05f, 0}}}};

// Endings of sound names: "ow" loads "sounds/torture/cry_ow", so a new entry needs a sound to
// match.
constexpr std::array kCries{"ow", "oof", "eek", "ayayay", "whoa"};

void AddVoice(RagdollCharacter& character)
{
    auto& source = character.object().Add<AudioSource>();
    character.takeDamageVoiceAudioSource = source;
    for (const char* name : kCries) {
        const std::shared_ptr<AudioAsset> cry = LoadSound(fmt::format("sounds/torture/cry_{}", name));
        character.listTakeDamageVoiceSfx.push_back(cry->audioClip);
        // All cries play through this one source, so each pass replaces the group and the last
        // cry's group stays. The cries therefore have to share a mixer group.
        source.SetMixerGroup(AudioManager::GetAudioMixerGroup(*cry));
    }
}

void AddActing(RagdollCharacter& character)
{
    Object& doll = character.object();
    Object& head = doll.Descendant("head");
    auto& acting = doll.Add<RagdollActing>();
    acting.character = character;
    acting.eyes = head.Descendant("eyes");
    acting.mouth = head.Descendant("mouth");
    acting.pupils = {head.Descendant("eye_L"), head.Descendant("eye_R")};
    acting.glasses = head.Descendant("glasses");
    acting.tufts = head.Descendant("tufts");
    // `AddRagdoll` must have run by now, since the head and the waving hand need their bodies.
    acting.head = head.Require<Rigidbody>();
    acting.wavingHand = doll.Descendant("hand_2_R").Require<Rigidbody>();

    // A child of the head, so the stars stay above it however he tumbles.
    Object& stars =
        PlaceModel(head, "models/torture/dizzy_stars", {.position = {0, 0.86f, 0}, .rotation = {-78, 0, 0}});
    auto& spin = stars.Add<RotateSimple>();
    spin.target = stars;
    spin.rotateSpeed = 220;
    acting.dizzyStars = stars;
}

}

RagdollCharacter& BuildRagdollTarget(Object& root)
{
    root.layer = kTargetLayer;
    root.SetEulerAngles({0, 180, 0});
    auto& character = root.Add<RagdollCharacter>();
    character.renderer = AttachBonko(root);
    character.rigidbody = AddRagdoll(root, RagdollStyle::Anchored).root;
    // Head and hips get three points each, all with the same name, so a point is told apart by its
    // place in the list.
    for (const AimPoint& point : kAimPoints)
        character.listBodyPoint.emplace_back(root.Descendant(point.bone).AddChild("bodyPoint", point.offset));
    AddVoice(character);
    AddActing(character);
    return character;
}

}
