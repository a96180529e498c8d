/*
 * Assembles the home character under one object: the animated body, the pieces he bursts into, the
 * action states and the voice. The `Bonko` component on that object is given references to them
 * and to the gaze and the face, while face, actions and voice get one back to him. The body must
 * be built before the actions, which look up an effect made with it. Clip events reach sounds and
 * particles through `ClipCues`. The shadows are put on the ground last, when they all exist.
 */
#include "content/character/home_character.h"

#include "content/character/doll.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at_solver.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "framework/fsm/component_script_state.h"
#include "framework/util/eye_constraint_3d.h"
#include "framework/util/head_constraint_3d.h"
#include "game/character/bonko_animation.h"
#include "game/character/bonko_base_action.h"
#include "game/character/bonko_die.h"
#include "game/character/bonko_explosion_model.h"
#include "game/character/bonko_face.h"
#include "game/character/bonko_healing.h"
#include "game/character/bonko_model.h"
#include "game/character/bonko_rest_states.h"
#include "game/character/bonko_revert_die.h"
#include "game/character/bonko_voice_parody.h"
#include "game/character/clip_cues.h"
#include "game/character/update_stat_data_to_bonko.h"
#include "game/voice/voice_parody.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_manager.h"

namespace bonko {
namespace {

/// How far in front of him the finger seems to be: the nearer, the more he turns.
constexpr float kEyeLookDepth = 0.9f;
// Deeper than for the eyes, so that the head turns less: a finger 0.5 to one side is about 29
// degrees off at a depth of 0.9, but only 13 at 2.2.
constexpr float kHeadLookDepth = 2.2f;
constexpr float kEyeLookSpeed = 14;
// Slower than the eyes, so that the head trails after them.
constexpr float kHeadLookSpeed = 6;

constexpr Vec3 kChest{0, 0.9f, 0};

std::shared_ptr<AudioAsset> Sound(std::string_view name)
{
    return LoadSound(fmt::format("sounds/bonko/{}", name));
}

/// Each of these clip events plays the sound of its own name.
ClipCues& AddCues(Object& animated, std::initializer_list<const char*> sounds)
{
    auto& cues = animated.Add<ClipCues>();
    for (const char* name : sounds)
        cues.sounds[name] = Sound(name);
    return cues;
}

void AddTouchAreas(Object& body)
{
    // Each area is a child of a bone, with its centre in that bone's space, so it moves with the
    // animation. As a trigger it reports contact but pushes nothing.
    const auto area = [&](std::string_view bone, std::string name, Vec3 center, float radius) -> Object& {
        Object& object = body.Descendant(bone).AddChild(std::move(name), center);
        object.layer = kCharacterLayer;
        object.Add<SphereCollider>(radius).isTrigger = true;
        return object;
    };
    area("head", "headArea", {0, 0.38f, 0}, 0.5f).tag = "Head Area";
    area("body", "chestArea", {0, 0.36f, 0}, 0.3f);
    area("body", "bellyArea", {0, 0.13f, 0}, 0.36f);
    // Three areas a side, making nine with the head, chest and belly. Left and right share their
    // names, so only the bone above tells them apart.
    for (const std::string side : {"L", "R"}) {
        area("hand_2_" + side, "elbowArea", Vec3(0), 0.13f);
        area("mitten_" + side, "mittenArea", Vec3(0), 0.14f);
        area("foot_" + side, "footArea", {0, 0, 0.04f}, 0.19f);
    }
}

/// Effects hang on the character, not on the body, so that they outlast its bursting.
void AddBodyCues(Object& body, Object& character)
{
    auto& cues = AddCues(
        body, {"bite", "munch", "gulp", "refuse", "snore", "inflate", "dizzy", "flare", "cackle", "boing", "healed"});
    const Ref<ParticleSystem> crumbs = PlaceEffect(character, "crumbs", "effects/bonko/crumbs", {0, 1.14f, 0.48f});
    // An event may have a sound, an effect or both: "snore" is only heard, "dream" only seen, and
    // "bite" is both. Bites and munches share one emitter.
    cues.effects = {{"bite", crumbs},
                    {"munch", crumbs},
                    {"gulp", PlaceEffect(character, "hearts", "effects/bonko/hearts", {0, 1.3f, 0})},
                    {"dream", PlaceEffect(character, "dream", "effects/bonko/dream", {0.3f, 1.45f, 0.4f})},
                    {"flare", PlaceEffect(character, "flare", "effects/bonko/flare", {0, 0.15f, 0})},
                    {"healed", PlaceEffect(character, "sparkle", "effects/sparkle", {0, 1.1f, 0.5f})}};
}

BonkoModel& AddModel(Object& character)
{
    Object& body = character.AddChild("model");
    auto& model = body.Add<BonkoModel>();
    // Has to come before the lines below, which look up the model's eyes, head, body and glasses.
    model.renderer = AttachBonko(body);
    model.listEye = {body.Descendant("eye_L"), body.Descendant("eye_R")};

    model.lookAtIK = body.Add<LookAtSolver>();
    model.lookAtIK->head = body.Descendant("head");
    model.lookAtIK->body = body.Descendant("body");

    Object& glasses = body.Descendant("glasses");
    auto& animation = body.Add<BonkoAnimation>();
    animation.animator = AnimateDoll(body, "animations/bonko");
    animation.glassAnimator = glasses.Add<Animator>("animations/bonko/glasses");
    // Disabled at first, so the glasses play no clip of their own until something enables it.
    animation.glassAnimator->SetEnabled(false);
    model.characterAnimation = animation;

    AddCues(glasses, {"boing"});
    AddBodyCues(body, character);
    AddTouchAreas(body);
    return model;
}

BonkoExplosionModel& AddExplosionModel(Object& character)
{
    Object& pieces = character.AddChild("explosionModel");
    auto& model = pieces.Add<BonkoExplosionModel>();
    AttachPieces(pieces, model);
    // Every piece has its own shadow, since they come apart: 1.05 across for the head and the
    // torso, 0.5 for the rest.
    for (Object* piece : pieces.children())
        piece->Add<BlobShadow>().size = Vec2(piece->name == "head" || piece->name == "torso" ? 1.05f : 0.5f);
    model.animator = pieces.Add<Animator>("animations/bonko/pieces");
    AddCues(pieces, {"thud", "gather", "snap"}).effects = {
        {"burst", PlaceEffect(character, "burst", "effects/felt_burst", kChest)}};
    // Switched off until he bursts; a search that should find the pieces before then has to
    // include inactive objects.
    pieces.SetActive(false);
    return model;
}

// Adds a state whose behaviour is the component `Script`, on the action's own object. The name
// serves twice, as the state and as the event that enters it: "sleep" sent in any other state
// leads to "sleep". The "any" node must exist already.
template <class Script>
Script& AddScriptState(BonkoBaseAction& action, const std::string& name)
{
    auto& script = action.object().Add<Script>();
    action.mainGraph.AddNormalState<ComponentScriptState>(name)->listBehaviour = {script};
    action.mainGraph.AddTransition("any", name, name);
    return script;
}

BonkoBaseAction& AddBaseAction(Object& character)
{
    auto& action = character.AddChild("baseAction").Add<BonkoBaseAction>();
    FsmGraph& graph = action.mainGraph;
    // Comes first, as each state added below draws a transition from it. An event for the state he
    // is already in does not restart it.
    graph.AddAnyState("any")->canTransitionToSelf = false;
    AddScriptState<BonkoIdle>(action, "idle");
    // The particle system was made with the body, so `AddModel` has to have run.
    AddScriptState<BonkoSleep>(action, "sleep").dreamVfx = character.Descendant("dream").Get<ParticleSystem>();
    AddScriptState<BonkoDie>(action, "die");
    AddScriptState<BonkoRevertDie>(action, "revert_die");
    auto& healing = AddScriptState<BonkoHealing>(action, "healing");
    healing.smokeVfx = PlaceEffect(character, "smokeVfx", "effects/bonko/steam", kChest);
    healing.steamSfx = Sound("steam");
    // Only these two states have a way out of their own; he sleeps or stays dead until the event
    // of another state arrives.
    graph.AddTransition("revert_die", "finished", "idle");
    graph.AddTransition("healing", "finished", "idle");
    graph.SetEntryState("idle");
    return action;
}

BonkoVoiceParody& AddVoice(Object& character)
{
    Object& voice = character.AddChild("voice");
    auto& reactions = voice.Add<BonkoVoiceParody>();
    reactions.voiceParody = voice.Add<VoiceParody>();
    auto& playback = voice.Add<AudioSource>();
    // His echo is heard with his other sounds, so that the effects switch silences it too.
    playback.SetMixerGroup(AudioManager::GetAudioMixerGroup(*Sound("gulp")));
    reactions.voiceParody->audioSourcePlayback = playback;
    // The switch turns it on, once the player has allowed the microphone.
    reactions.voiceParody->autoTurnOnAtStart = false;
    return reactions;
}

template <class Constraint>
Constraint& AddGaze(Object& character, float depth, float speed)
{
    auto& constraint = character.Add<Constraint>();
    constraint.lookMode = Constraint::LookMode::Mouse;
    constraint.lookDepth = depth;
    constraint.lookSpeed = speed;
    return constraint;
}

}

Bonko& PlaceHomeCharacter(Object& parent, Vec3 position)
{
    Object& character = parent.AddChild("bonko", position);
    // The model faces +z, so half a turn makes him face -z. The effects' offsets are in his own
    // space: crumbs at z = 0.48 still fly in front of him.
    character.SetLocalEulerAngles({0, 180, 0});

    auto& bonko = character.Add<Bonko>();
    bonko.characterModel = AddModel(character);
    bonko.characterExplosionModel = AddExplosionModel(character);
    bonko.eyeConstraint = AddGaze<EyeConstraint3D>(character, kEyeLookDepth, kEyeLookSpeed);
    bonko.headConstraint = AddGaze<HeadConstraint3D>(character, kHeadLookDepth, kHeadLookSpeed);
    bonko.characterFace = character.Add<BonkoFace>();
    bonko.characterFace->character = bonko;
    bonko.characterBaseAction = AddBaseAction(character);
    bonko.characterBaseAction->SetCharacter(bonko);
    bonko.characterVoiceParody = AddVoice(character);
    bonko.characterVoiceParody->character = bonko;
    bonko.breakBonesSfx = Sound("creak");
    bonko.explosionSfx = Sound("burst");
    character.Add<UpdateStatDataToBonko>().character = bonko;

    // The shadows are made for a ground at y = 0: were he placed at height 2, they would lie 2
    // below his feet. Inactive objects are searched too, because the pieces are switched off by
    // now.
    for (const Ref<BlobShadow>& shadow : character.GetAllInChildren<BlobShadow>(Search::IncludeInactive))
        shadow->groundHeight = character.position().y;
    return bonko;
}

}
