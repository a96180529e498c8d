/*
 * Defines the prototype's weapons as prefabs: named recipes whose functions build a weapon on an
 * empty object when one is needed. Guns and the tank carry further recipes for their shots and
 * effects, so a shot's objects are not made until it is fired. A weapon's number is its position
 * in WeaponTemplates, and WeaponIcons and the HUD's tables of prices and selectors must keep that
 * order. HoldWeaponAssets lists the assets that these recipes use, and has to change along with
 * them.
 */
#include "content/modes/prototype/weapon_prefabs.h"

#include "content/kit/theme.h"
#include "content/modes/prototype/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset_holder.h"
#include "engine/core/object.h"
#include "engine/core/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model.h"
#include "modes/prototype/effect_chain.h"
#include "modes/prototype/effects.h"
#include "modes/prototype/projectiles.h"
#include "modes/prototype/tags.h"
#include "modes/prototype/tank.h"
#include "modes/prototype/weapons.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_manager.h"

namespace bonko::prototype {
namespace {

// The gun's box is 0.4 long and so reaches 0.2 ahead; the muzzle lies 0.04 beyond it.
constexpr Vec3 kMuzzle{0, 0, 0.24f};
constexpr float kEffectSeconds = 2;

/// The game's own toys stand in for the prototype's weapons, each with its model, hit effect and icon.
struct Toy {
    // The stem of all the toy's asset paths. For "zapper" the helpers below give
    // models/torture/zapper, models/torture/zapper_bullet and effects/torture/zapper_hit, so a new
    // toy needs its files named to match.
    std::string_view model;
    std::string_view icon;
    float radius = 0.15f;
    Vec3 heldRotation{0};
};

constexpr Toy kBall{"ball", "weapon_1", 0.17f};
constexpr Toy kKnife{"plunger", "weapon_2", 0.08f, {-50, 25, 0}};
constexpr Toy kUmbrella{"mallet", "weapon_7", 0.18f, {0, 65, 15}};
constexpr Toy kLaserGun{"zapper", "weapon_5"};
constexpr Toy kBazooka{"popper", "weapon_4"};
constexpr Toy kFireGun{"rainbow", "weapon_8"};
constexpr std::string_view kTankIcon = "tank";
constexpr std::string_view kFlameJet = "effects/prototype/flame_jet";
constexpr std::string_view kTankBody = "models/prototype/tank_body";
constexpr std::string_view kTankHead = "models/prototype/tank_head";
constexpr std::string_view kTankSmoke = "effects/smoke";
constexpr std::string_view kTankSound = "sounds/torture/popper_fire";
constexpr std::string_view kCoinModel = "models/torture/coin";

std::string ModelOf(const Toy& toy, std::string_view part = "")
{
    return fmt::format("models/torture/{}{}", toy.model, part);
}

/// `moment` is "hit" or "fire".
std::string EffectOf(const Toy& toy, std::string_view moment)
{
    return fmt::format("effects/torture/{}_{}", toy.model, moment);
}

std::string SoundOf(const Toy& toy, std::string_view moment)
{
    return fmt::format("sounds/torture/{}_{}", toy.model, moment);
}

/// An effect that plays as it appears, with its sound if it has one, and goes a moment later.
Prefab<> Effect(std::string name, std::string_view path, std::string_view sound = {})
{
    // The strings are copied into the builder, which runs long after this call. Callers pass views
    // of temporaries, such as the result of EffectOf, that are gone by then.
    return {std::move(name), [path = std::string(path), sound = std::string(sound)](Object& root) {
                AttachEffect(root, path, true);
                root.Add<existTime>().eTime = kEffectSeconds;
                // A silent effect gets no audio source at all, and an empty path is never loaded.
                if (sound.empty())
                    return;
                const std::shared_ptr<AudioAsset> clip = LoadSound(sound);
                auto& source = root.Add<AudioSource>();
                source.SetClip(clip->audioClip);
                source.SetMixerGroup(AudioManager::GetAudioMixerGroup(*clip));
                source.playOnEnable = true;
            }};
}

/// Thrown toys are heard as they reach him; shots are heard where they hit.
Prefab<> HitEffect(const Toy& toy, bool heard = false)
{
    // Both branches make a string that lasts until Effect has copied it.
    return Effect(fmt::format("{}_hit", toy.model), EffectOf(toy, "hit"), heard ? SoundOf(toy, "hit") : std::string());
}

Prefab<> FireEffect(const Toy& toy)
{
    return Effect(fmt::format("{}_fire", toy.model), EffectOf(toy, "fire"), SoundOf(toy, "fire"));
}

void PlaceToy(Object& root, const Toy& toy)
{
    // The held rotation turns the model alone. The root keeps its own axes, so the direction of
    // the throw does not depend on how the toy is held.
    PlaceModel(root, ModelOf(toy), {.rotation = toy.heldRotation, .name = "model"});
}

/// Kinematic, with its collider off, until it is let go of.
void Hold(Object& root, aimedWeapon& weapon, Collider& collider)
{
    root.tag = std::string(kWeaponTag);
    root.layer = kShotLayer;
    // A kinematic body ignores gravity and forces, so the weapon stays where it is held. The
    // weapon keeps both body and collider, since both have to change when it is let go of.
    weapon.body = root.Add<Rigidbody>();
    weapon.body->SetKinematic(true);
    weapon.body->mass = 0.2f;
    weapon.collider = collider;
    collider.SetEnabled(false);
}

// Kind must be an aimedWeapon with a hit effect. The plunger and the mallet share the knife's
// behaviour and differ by toy and speed.
template <class Kind>
void BuildThrown(Object& root, const Toy& toy, float speed)
{
    auto& collider = root.Add<SphereCollider>(toy.radius);
    auto& weapon = root.Add<Kind>();
    Hold(root, weapon, collider);
    weapon.forceCount = speed;
    weapon.fxHit = HitEffect(toy);
    PlaceToy(root, toy);
}

// Serves both the bazooka and the tank's shell. Without gravity it keeps a straight line, and its
// collider is not made a trigger, unlike those of the beam and the flame.
void BuildBullet(Object& root, const Toy& toy)
{
    root.layer = kProjectileLayer;
    PlaceModel(root, ModelOf(toy, "_bullet"));
    auto& shot = root.Add<bullet>();
    shot.collider = root.Add<SphereCollider>(0.08f);
    shot.body = root.Add<Rigidbody>();
    shot.body->useGravity = false;
    shot.body->mass = 0.3f;
    shot.fxHit = HitEffect(toy, true);
}

void BuildBeam(Object& root, const Toy& toy)
{
    root.layer = kProjectileLayer;
    // One unit long at a scale of 1, so that the scale is its length.
    PlaceModel(root, ModelOf(toy, "_bullet"), {.position = {0, 0, 0.5f}, .scale = {1.4f, 1.4f, 5}});
    // Marks the far end of the beam. Being a child, it stretches with the root: at a z scale of 4
    // it lies 4 ahead, just where the beam ends.
    root.AddChild("hitPoint", {0, 0, 1});
    auto& beam = root.Add<bullet_light>();
    // One unit long and centred at 0.5, so it runs from the muzzle forward and grows with the same
    // scale as the model.
    auto& collider = root.Add<BoxCollider>(Vec3(0.12f, 0.12f, 1), Vec3(0, 0, 0.5f));
    collider.isTrigger = true;
    beam.collider = collider;
    beam.scaleSpeed = 0.6f;
    beam.fxHit = HitEffect(toy, true);
    root.Add<Rigidbody>().SetKinematic(true);
}

void BuildFlame(Object& root)
{
    root.layer = kProjectileLayer;
    constexpr float kReach = 4;
    Object& jet = root.AddChild("flames");
    // The rainbow gun's flames fade through its colours.
    auto& colours = root.Add<particleColorChanger>();
    colours.colorChangeList.push_back({.Name = "rainbow",
                                       .colored_ParticleSystem = {AttachEffect(jet, kFlameJet, true)},
                                       .Gradient_custom = OverLife<Color>::From([](float life) {
                                           // A flame starts white and opaque, is halfway to pink
                                           // at half its life with an alpha of 0.75, and ends pink
                                           // and fully clear.
                                           const Color from = kWhite;
                                           const Color to = Palette::Get("pink");
                                           return Lerp(from, to, life).WithAlpha(1 - life * life);
                                       })});
    colours.applyChanges = true;
    auto& flame = root.Add<bullet_fire>();
    // Centred at half the reach, so the box covers 0 to 4 ahead of the muzzle and nothing behind
    // it.
    auto& collider = root.Add<BoxCollider>(Vec3(0.5f, 0.5f, kReach), Vec3(0, 0, kReach / 2));
    collider.isTrigger = true;
    flame.collider = collider;
    root.Add<Rigidbody>().SetKinematic(true);
}

template <class Shot>
void BuildGun(Object& root, const Toy& toy, float cooldown, Shot shot)
{
    auto& collider = root.Add<BoxCollider>(Vec3(0.16f, 0.22f, 0.4f));
    auto& weapon = root.Add<gun>();
    Hold(root, weapon, collider);
    weapon.atkCD = cooldown;
    weapon.forceCount = 9;
    weapon.firePoint = root.AddChild("firePoint", kMuzzle);
    weapon.fxFire = FireEffect(toy);
    // The shot's builder is stored here and not run. It can be a lambda or a plain function such
    // as BuildFlame, as long as it takes the object to build on.
    weapon.bullet = {fmt::format("{}_shot", toy.model), shot};
    PlaceToy(root, toy);
}

// A small copy of the tank that skips Hold, so it has no body or collider and stays on its default
// layer. The head's height of 0.15 is the full tank's 0.67 at a scale of 0.22.
void BuildTankCaller(Object& root)
{
    root.tag = std::string(kWeaponTag);
    root.Add<atkTankGun>();
    PlaceModel(root, kTankBody, {.scale = Vec3(0.22f)});
    PlaceModel(root, kTankHead, {.position = {0, 0.15f, 0}, .scale = Vec3(0.22f)});
}

void BuildTank(Object& root)
{
    root.tag = std::string(kTankTag);
    auto& tank = root.Add<atkTank>();
    PlaceModel(root, kTankBody);
    // The head is an object of its own with the fire point below it, so turning the head turns the
    // aim as well.
    Object& head = root.AddChild("head", {0, 0.67f, 0});
    PlaceModel(head, kTankHead);
    tank.firePoint = head.AddChild("firePoint", {0, 0.14f, 1.1f});
    tank.fxFire = Effect("tank_fire", kTankSmoke, kTankSound);
    // Borrows the bazooka's bullet, so its model, hit effect and hit sound are already among the
    // held assets.
    tank.bullet = {"shell", [](Object& shell) { BuildBullet(shell, kBazooka); }};
    tank.forceCount = 9;
}

}

std::vector<Prefab<>> WeaponTemplates()
{
    // The toys are constants with static lifetime, so the lambdas use them without a capture and
    // may run at any time later.
    return {
        {"beachball", [](Object& root) { BuildThrown<beachball>(root, kBall, 8); }},
        {"knife", [](Object& root) { BuildThrown<knife>(root, kKnife, 9); }},
        {"umbrella", [](Object& root) { BuildThrown<knife>(root, kUmbrella, 8); }},
        {"laserGun",
         [](Object& root) { BuildGun(root, kLaserGun, 0.5f, [](Object& shot) { BuildBeam(shot, kLaserGun); }); }},
        {"bazooka",
         [](Object& root) { BuildGun(root, kBazooka, 0.6f, [](Object& shot) { BuildBullet(shot, kBazooka); }); }},
        {"fireGun", [](Object& root) { BuildGun(root, kFireGun, 0.4f, BuildFlame); }},
        {"tankCaller", BuildTankCaller},
    };
}

std::vector<std::shared_ptr<Sprite>> WeaponIcons()
{
    std::vector<std::shared_ptr<Sprite>> icons;
    // Same order as WeaponTemplates, 0 to 5. The tank caller has no Toy, so its icon is added
    // last, as number 6.
    for (const Toy* toy : {&kBall, &kKnife, &kUmbrella, &kLaserGun, &kBazooka, &kFireGun})
        icons.push_back(kit::LoadSprite(toy->icon));
    icons.push_back(kit::LoadSprite(kTankIcon));
    return icons;
}

Prefab<> CoinEffect()
{
    return {"coinVfx", [](Object& root) {
                root.Add<coinMove>();
                // The model is scaled on a child, which leaves the root with coinMove at its
                // normal scale.
                PlaceModel(root.AddChild("coin"), kCoinModel, {.scale = Vec3(0.6f)});
            }};
}

void HoldWeaponAssets(AssetHolder& holder)
{
    // What the builders above load, by how each toy is used.
    for (const Toy* toy : {&kBall, &kKnife, &kUmbrella, &kLaserGun, &kBazooka, &kFireGun})
        holder.Hold<Model>(ModelOf(*toy));
    // No hit sounds here: BuildThrown asks for a silent hit effect.
    for (const Toy* thrown : {&kBall, &kKnife, &kUmbrella})
        holder.Hold<ParticleEffect>(EffectOf(*thrown, "hit"));
    for (const Toy* gun : {&kLaserGun, &kBazooka, &kFireGun}) {
        holder.Hold<ParticleEffect>(EffectOf(*gun, "fire"));
        holder.Hold<AudioAsset>(SoundOf(*gun, "fire"));
    }
    // The fire gun is left out because its shot is a flame jet, with no bullet model and no hit
    // effect.
    for (const Toy* shooter : {&kLaserGun, &kBazooka}) {
        holder.Hold<Model>(ModelOf(*shooter, "_bullet"));
        holder.Hold<ParticleEffect>(EffectOf(*shooter, "hit"));
        holder.Hold<AudioAsset>(SoundOf(*shooter, "hit"));
    }
    holder.Hold<ParticleEffect>(kFlameJet);
    for (const std::string_view model : {kTankBody, kTankHead, kCoinModel})
        holder.Hold<Model>(model);
    holder.Hold<ParticleEffect>(kTankSmoke);
    holder.Hold<AudioAsset>(kTankSound);
}

// The tank is not in the weapon list, as the bar offers its caller instead. It is known by name,
// so this must run before anything asks for "atkTank".
void RegisterTank()
{
    RegisterPrefab("atkTank", BuildTank);
}

}
