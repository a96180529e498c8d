#include "content/torture/torture_scene.h"

#include "ads/policy/auto_show_banner_ads.h"
#include "content/character/doll.h"
#include "content/cheats/cheat_spot.h"
#include "content/kit/theme.h"
#include "content/torture/layers.h"
#include "content/torture/ragdoll_target.h"
#include "content/torture/reward_popup_prefabs.h"
#include "content/torture/torture_hud.h"
#include "content/torture/weapon_prefabs.h"
#include "engine/animation/camera_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/gui/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/static_scenery.h"
#include "game/character/bonko_explosion_model_free.h"
#include "game/torture/feel/stage_effects.h"
#include "game/torture/ragdoll_character.h"
#include "game/torture/torture_mode.h"
#include "ui/audio/audio_manager.h"

namespace bonko {
namespace playground {
namespace {

constexpr Vec3 kCameraPosition{0, 1.1f, -4.2f};
constexpr float kCameraPitch = 6;
constexpr float kFieldOfView = 60;
constexpr float kWallDepth = 2;
/// Across the picture: as wide as a coin model looked with its rim and outline.
constexpr float kCoinWidth = 0.18f;

/// Down the left side and up the right, so that the two of a pair cross their fire. All are in front of the bench,
/// and fall past it.
constexpr std::array<Vec3, 6> kWeaponSlots{{{-0.72f, 1.62f, -1.5f},
                                            {-0.76f, 0.95f, -1.5f},
                                            {-0.68f, 0.25f, -1.5f},
                                            {0.68f, 0.25f, -1.5f},
                                            {0.76f, 0.95f, -1.5f},
                                            {0.72f, 1.62f, -1.5f}}};

/// Slow enough for the pieces to be seen flying.
constexpr float kSlowestPiece = 2.5f;
constexpr float kFastestPiece = 5.5f;

void BuildCamera(Scene& scene, TortureMode& mode)
{
    Object& eye = scene.Create("camera");
    eye.SetPose({kCameraPosition, Euler(kCameraPitch, 0, 0)});
    mode.camera = eye.Add<Camera>();
    mode.camera->fieldOfView = kFieldOfView;
    eye.Add<HitShake>().rig = eye.Add<CameraRig>();
}

/// Only the wall is solid: he rises through the bench, and whatever is dropped falls through it.
void BuildStage(Object& stage, const RagdollCharacter& character)
{
    StaticScenery scenery;
    scenery.Add("models/torture/stage");
    scenery.Build(stage, "workshop");

    Object& wall = stage.AddChild("wall", {0, 0, kWallDepth + 0.5f});
    wall.layer = kTargetLayer;
    wall.Add<BoxCollider>(Vec3(20, 20, 1));

    auto& lift = PlaceModel(stage, "models/torture/lift").Add<SpringLift>();
    lift.rider = character.object();
    lift.riseSfx = LoadSound("sounds/torture/rise");
}

BonkoExplosionModelFree& BuildPieces(Object& root, HitShake& shake)
{
    root.SetEulerAngles({0, 180, 0});
    root.SetActive(false);
    BonkoExplosionModelFree& pieces = AttachLoosePieces(root);
    pieces.explosionForceMin = kSlowestPiece;
    pieces.explosionForceMax = kFastestPiece;

    AttachEffect(root.AddChild("stuffing", {0, 1, 0}), "effects/felt_burst");
    AttachEffect(root.AddChild("confetti", {0, 0.2f, 0}), "effects/confetti");
    auto& bang = root.Add<BurstBang>();
    bang.shake = shake;
    bang.burstSfx = LoadSound("sounds/torture/burst");
    return pieces;
}

void BuildSpawners(Object& root, TortureMode& mode)
{
    auto& byHand = root.AddChild("weaponPlayerSpawner").Add<WeaponPlayerSpawner>();
    auto& automatic = root.AddChild("weaponAutoSpawner").Add<WeaponAutoSpawner>();
    byHand.camera = automatic.camera = mode.camera;
    byHand.ragdollCharacter = automatic.ragdollCharacter = mode.character;
    for (const Vec3 slot : kWeaponSlots)
        automatic.listWeaponSlot.emplace_back(automatic.object().AddChild("slot", slot));
    mode.weaponPlayerSpawner = byHand;
    mode.weaponAutoSpawner = automatic;
}

/// Coins fly by the hundred, so each is one picture that spins rather than a model: it draws two triangles instead
/// of a hundred, and its outline and shine come with the picture.
void BuildCoin(Object& root)
{
    auto& coin = root.Add<CoinFxMovement>();
    Object& face = root.AddChild("coin");
    auto& picture = face.Add<SpriteRenderer>();
    picture.sprite = kit::LoadSprite("coin");
    picture.width = kCoinWidth;
    // After the puffs, which they fly out of towards the counter: kept together, all the coins share one draw call.
    picture.sortingOrder = 1;
    coin.model = face;
    coin.moveSpeed = 4;
    coin.rotateSpeed = 5;
    coin.modelRotateSpeed = 2;
    coin.distanceToComplete = 0.22f;
}

void BuildMusic(Object& root)
{
    const std::shared_ptr<AudioAsset> tune = LoadSound("sounds/torture/tune");
    auto& source = root.Add<AudioSource>();
    source.SetClip(tune->audioClip);
    source.SetMixerGroup(AudioManager::GetAudioMixerGroup(*tune));
    source.SetLoop(true);
    source.playOnEnable = true;
}

}
}

void BuildTortureScene(Scene& scene)
{
    using namespace playground;
    Physics::SetLayersCollide(kShotLayer, kShotLayer, false);
    Physics::SetLayersCollide(kShotLayer, kLoosePiecesLayer, false);

    Object& root = scene.Create("TortureMode");
    auto& mode = root.Add<TortureMode>();
    BuildCamera(scene, mode);
    mode.character = BuildRagdollTarget(scene.Create("character"));
    mode.characterExplosion =
        BuildPieces(scene.Create("characterExplosion"), mode.camera->object().Require<HitShake>());
    mode.coinFxTemplate = {"coinFx", BuildCoin};
    BuildStage(scene.Create("stage"), *mode.character);
    BuildSpawners(root, mode);
    BuildHud(mode);
    BuildMusic(scene.Create("music"));
    scene.Create("banner").Add<AutoShowBannerAds>();
    PlaceCheatSpot(scene);
}

void RegisterTortureContent()
{
    playground::RegisterWeapons();
    playground::RegisterRewardPopups();
}

}
