/*
 * Assembles the playable scene: it sets which physics layers meet, puts the game's components on
 * one root object, then builds the stage, the ground, the characters and the interface. The
 * builders fill the fields of those components as they go and tag the objects that are to be found
 * by tag. The weapon lists and the camera come early because later steps use them, and the HUD
 * comes last.
 */
#include "content/modes/prototype/game_scene.h"

#include "content/character/doll.h"
#include "content/character/ragdoll.h"
#include "content/modes/prototype/game_hud.h"
#include "content/modes/prototype/layers.h"
#include "content/modes/prototype/stage.h"
#include "content/modes/prototype/weapon_prefabs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset_holder.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody.h"
#include "modes/prototype/accessory_shop.h"
#include "modes/prototype/control.h"
#include "modes/prototype/free_coin.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/hit_sounds.h"
#include "modes/prototype/new_game_manager.h"
#include "modes/prototype/tags.h"

namespace bonko {
namespace prototype {
namespace {

/// He stands in the upper middle, with ground to drop weapons on below him.
constexpr Shot kShot{6.2f, 2.4f, 18};
// The origin of his height: y is 0 here because the top of the ground lies at 0.
constexpr Vec3 kCharacterPlace{0.5f, 0, 0};
/// Behind him on his right, so that it drives in from off the screen's left and stops short of him.
constexpr Vec3 kTankEntry{-8, 0, 2.6f};
// Negative z is on the camera's side of him; with this shot the camera stands at z = -6.2.
constexpr std::array<Vec3, 3> kAutoPlaces{{{-1.05f, 0.7f, -1.2f}, {1.35f, 0.7f, -1.2f}, {-1.1f, 1.6f, -1}}};
/// Beside the coin counter, from the camera.
constexpr Vec3 kCoinPoint{-1.2f, 1.9f, 3.6f};

constexpr std::array kHitSounds{"ball_hit_1", "duck_hit_2", "mallet_hit_1", "plunger_hit_1", "popper_hit"};

// The offset is taken from the bone, so a point moves along with him as he swings.
struct AimPoint {
    std::string_view bone;
    Vec3 offset;
};

/// The second is the tank's.
constexpr std::array<AimPoint, 4> kAimPoints{
    {{"head", {0, 0.45f, 0}}, {"hips", {0, 0.25f, 0}}, {"head", {0.2f, 0.35f, 0}}, {"hips", {-0.12f, 0.35f, 0}}}};

/// A weapon that reaches him is heard.
void AddHitSounds(Object& doll)
{
    Object& zone = doll.AddChild("hitSounds", {0, 1, 0});
    zone.layer = kHitSoundLayer;
    // A trigger notices what enters without pushing it away. Centred at height 1 with a radius of
    // 1.1, it covers him from the ground to about 2.1.
    zone.Add<SphereCollider>(1.1f).isTrigger = true;
    auto& sounds = zone.Add<AudioManager_MXV>();
    sounds.randomSound = zone.Add<AudioSource>();
    for (const std::string_view hit : kHitSounds)
        sounds.audioSources.push_back(LoadSound(fmt::format("sounds/torture/{}", hit)));
}

Ref<Object> BuildBonko(Scene& scene, gameManage& game, initcharactandmap& looks)
{
    Object& doll = scene.Create("character");
    doll.SetPosition(kCharacterPlace);
    // Half a turn makes him face the camera, which looks along positive z.
    doll.SetEulerAngles({0, 180, 0});
    doll.layer = kBodyLayer;
    // The body has to come first: the aim points and Dress find their bones in it by name.
    AttachBonko(doll);
    AddRagdoll(doll, RagdollStyle::Anchored, std::string(kBodyTag));
    for (size_t point = 0; point < kAimPoints.size(); ++point) {
        // All four points carry the same tag, so the name is what tells the tank's point, at index
        // 1, from the rest.
        const std::string name = point == 1 ? "playerPoint (1)" : "playerPoint";
        Object& aim = doll.Descendant(kAimPoints[point].bone).AddChild(name, kAimPoints[point].offset);
        aim.tag = std::string(kPlayerPointTag);
    }
    AddHitSounds(doll);
    const Dressed dressed = Dress(doll);
    game.partsObj = dressed.parts;
    // Copies four entries and does not grow the target, so looks.accessory must already have room
    // for four.
    std::ranges::copy(dressed.accessories, looks.accessory.begin());
    return doll;
}

/// The second character, whom the game scene never chooses.
Ref<Object> BuildFriend(Scene& scene)
{
    Object& doll = scene.Create("character2");
    doll.SetPosition(kCharacterPlace);
    doll.SetEulerAngles({0, 180, 0});
    AttachDoll(doll, 1);
    AnimateDoll(doll).Play("idle");
    return doll;
}

void BuildGround(Scene& scene)
{
    Object& ground = scene.Create("ground");
    // The box is 1 thick and centred at -0.5, so its upper face lies at exactly 0.
    ground.SetPosition({0, -0.5f, 0});
    ground.tag = std::string(kGroundTag);
    ground.layer = kGroundLayer;
    ground.Add<BoxCollider>(Vec3(60, 1, 60));
}

void BuildPlaces(Scene& scene, gameManage& game)
{
    Object& places = scene.Create("autoFirePoints");
    for (const Vec3 place : kAutoPlaces)
        game.autoFirePoint.emplace_back(places.AddChild("autoFirePoint", place));
    Object& entry = scene.Create("tankPoint");
    entry.SetPosition(kTankEntry);
    entry.tag = std::string(kTankPointTag);
    // A quarter turn points the tank along positive x, from -8 towards him at 0.5.
    entry.SetEulerAngles({0, 90, 0});
}

void BuildCoinPoint(Object& eye)
{
    // A child of the camera, so it keeps its place beside the counter when the camera moves.
    eye.AddChild("coinPoint", kCoinPoint).tag = std::string(kCoinPointTag);
}

}
}

void BuildPrototypeGameScene(Scene& scene)
{
    using namespace prototype;
    Physics::SetLayersCollide(kShotLayer, kShotLayer, false);
    // The list includes the projectile layer itself. Weapons against the hit sound layer are left
    // alone, because that meeting is what sets off the hit sounds.
    for (const int other : {kProjectileLayer, kShotLayer, kHitSoundLayer})
        Physics::SetLayersCollide(kProjectileLayer, other, false);
    Physics::SetLayersCollide(kBodyLayer, kGroundLayer, false);

    Object& root = scene.Create("gameManage");
    root.tag = std::string(kGameManageTag);
    auto& game = root.Add<gameManage>();
    auto& manager = root.Add<NewGameManager>();
    auto& looks = root.Add<initcharactandmap>();
    auto& coins = root.Add<freeCoin>();
    game.touch = root.Add<control>();
    game.atkObj = WeaponTemplates();
    game.wqImage = WeaponIcons();
    game.coinVfx = CoinEffect();
    HoldWeaponAssets(root.Add<AssetHolder>());

    const Maps maps = BuildStage(scene, kShot);
    looks.Beach = maps.beach;
    looks.Asia = maps.asia;
    looks.Farm = maps.farm;
    BuildCoinPoint(*maps.camera);
    BuildGround(scene);
    // A braced list is evaluated from left to right, so Bonko is built first and holds index 0.
    game.charObj = {BuildBonko(scene, game, looks), BuildFriend(scene)};
    BuildPlaces(scene, game);
    BuildGameHud(scene, game, manager, coins);
}

}
