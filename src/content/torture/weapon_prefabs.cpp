/*
 * Turns each entry of the "torture/weapons" data into a prefab under "Database/Weapon/".
 * RegisterWeapon picks one of three builders by the entry's kind and binds it to a Toy, which
 * carries the tuning together with the hit effect and bullet templates. A builder assembles the
 * weapon component, its model and motion, and its controllers. AddHandling has to run before the
 * controllers are added, because they require the components that it puts on the root.
 */
#include "content/torture/weapon_prefabs.h"

#include "content/torture/layers.h"
#include "engine/core/data_file.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "game/torture/feel/ray_beam.h"
#include "game/torture/feel/toy_motion.h"
#include "game/torture/weapons/auto_controllers.h"
#include "game/torture/weapons/gun_weapon.h"
#include "game/torture/weapons/player_controllers.h"
#include "game/torture/weapons/ray_gun_weapon.h"
#include "game/torture/weapons/throw_weapon.h"

namespace bonko::playground {
namespace {

// Where both kinds of gun put their firePoint, relative to the weapon's root.
constexpr Vec3 kMuzzle{0, 0, 0.22f};
// BuildBullet centres the box at z = -0.03, so with a depth of 0.06 it spans -0.06 to 0 and its
// front face lies on the bullet's origin.
constexpr Vec3 kBulletSize{0.12f, 0.12f, 0.06f};
constexpr float kBulletSeconds = 2;
/// Light, so that the push of a hit is `hitForce` and little else.
constexpr float kToyMass = 0.1f;
/// One that bounces has long fallen out of sight by then.
constexpr float kBouncingToySeconds = 3;
/// About as long as a beam takes to reach him.
constexpr float kRayDelaySeconds = 0.2f;
// The width of a beam at the muzzle as a share of its width at the far end.
constexpr float kBeamTaper = 0.4f;

/// One entry of the file, and the templates that all its copies share.
struct Toy {
    explicit Toy(const Json& tuning) : tuning(tuning), name(tuning["toy"].As<std::string>()) {}

    // Reads a numeric field. Fields with a fallback are read through `tuning` and Or instead.
    float operator[](std::string_view field) const { return tuning[field].As<float>(); }
    /// `Asset("sounds", "_hit")` is "sounds/torture/NAME_hit".
    std::string Asset(std::string_view folder, std::string_view suffix = "") const
    {
        return fmt::format("{}/torture/{}{}", folder, name, suffix);
    }

    Json tuning;
    std::string name;
    // Has to be set before the bullet template is made, because that template takes a copy of the
    // whole Toy.
    Prefab<ParticleSystem> hitEffect;
    // Set only for entries of the kind "gun".
    Prefab<Bullet> bullet;
};

Object& PlaceToyModel(Object& root, const Toy& toy)
{
    return PlaceModel(root, toy.Asset("models"), {.name = "model"});
}

// The trail narrows from `width` to nothing and fades out along the way, over 0.12 seconds of
// flight.
TrailRenderer& AddTrail(Object& root, float width)
{
    auto& trail = root.Add<TrailRenderer>();
    trail.seconds = 0.12f;
    trail.startWidth = width;
    trail.endWidth = 0;
    trail.startColor = kWhite.WithAlpha(0.7f);
    trail.endColor = kWhite.WithAlpha(0);
    return trail;
}

/// What holds, aims and drops every weapon.
void AddHandling(Object& root)
{
    // Kinematic, so that gravity and collisions do not move the weapon in this state. The two
    // helpers below start disabled and are handed to the controllers by AddController.
    root.Add<Rigidbody>().SetKinematic(true);
    root.Add<HoldByMouse>().SetEnabled(false);
    root.Add<LookAtTarget>().SetEnabled(false);
}

// Requires HoldByMouse and LookAtTarget on the same object, so AddHandling must come first.
template <class Controller>
Controller& AddController(Object& root)
{
    auto& controller = root.Add<Controller>();
    controller.holdByMouse = root.Require<HoldByMouse>();
    controller.lookAtTarget = root.Require<LookAtTarget>();
    return controller;
}

// The caller names the controllers and the gun's type is deduced from the argument. The fold adds
// and wires them in the order named. Any controller used here needs the fields gunWeapon and
// rigidbody besides those that AddController fills.
template <class... Controllers, class Gun>
void AddGunControllers(Object& root, Gun& gun)
{
    const auto wire = [&](auto& controller) {
        controller.gunWeapon = gun;
        controller.rigidbody = root.Require<Rigidbody>();
    };
    (wire(AddController<Controllers>(root)), ...);
}

// The caller gets the motion back so that it can tie Kick to its weapon's own event: each shot for
// a gun, each tick for a ray gun.
GunMotion& AddGunModel(Object& root, const Toy& toy)
{
    auto& motion = root.Add<GunMotion>();
    motion.model = PlaceToyModel(root, toy);
    motion.recoil = toy["recoil"];
    return motion;
}

// Builds a weapon that is itself the projectile, so the root carries the shot layer, the collider
// and the damage. In the guns these are split between the weapon and its bullet or beam.
void BuildThrownToy(Object& root, const Toy& toy)
{
    root.layer = kShotLayer;
    AddHandling(root);
    auto& collider = root.Add<SphereCollider>(toy["radius"]);
    // Bounciness, sticks and tumble are optional: an entry without them gives a toy that neither
    // bounces, sticks nor tumbles.
    collider.bounciness = toy.tuning["bounciness"].Or(0.0f);

    auto& weapon = root.Add<ThrowWeapon>();
    weapon.rigidbody = root.Require<Rigidbody>();
    weapon.rigidbody->mass = kToyMass;
    // The model tumbles by itself; a spin from the impact would turn the push away from the line of flight.
    weapon.rigidbody->frozenRotation = kAllAxes;
    weapon.listCollider = {collider};
    weapon.damage = toy["damage"];
    weapon.throwForce = toy["throwForce"];
    weapon.hitForce = toy["hitForce"];
    weapon.stickOnHit = toy.tuning["sticks"].Or(false);
    // Only a toy that does not stick gets this lifetime; one that sticks keeps the component's own
    // default.
    if (!weapon.stickOnHit)
        weapon.lifeTimeAfterThrow = kBouncingToySeconds;
    weapon.hitVfxTemplate = toy.hitEffect;
    weapon.listHitSfx = {LoadSound(toy.Asset("sounds", "_hit_1")), LoadSound(toy.Asset("sounds", "_hit_2"))};
    // The sound is loaded once while the toy is built and kept by the handler, so a throw only has
    // to play it.
    weapon.onThrown.Add(weapon, [whoosh = LoadSound("sounds/torture/throw")] { Play(whoosh); });
    AddController<ThrowWeaponPlayerController>(root).throwWeapon = weapon;

    auto& motion = root.Add<ThrowMotion>();
    motion.weapon = weapon;
    motion.model = PlaceToyModel(root, toy);
    motion.trail = AddTrail(root, 0.2f);
    // Off at first, so that carrying the toy around draws no streak behind it.
    motion.trail->emitting = false;
    motion.heldRotation = toy.tuning["heldRotation"].As<Vec3>();
    motion.tumble = toy.tuning["tumble"].Or(Vec3(0));
}

// The field scaleSpeed decides the type. With it the bullet is a BulletLightning without a trail;
// without it, a plain Bullet with a trail as wide as its box, 0.12. Both come back as Bullet&, so
// BuildBullet fills in the shared fields once.
Bullet& AddBulletOfItsKind(Object& root, const Toy& toy)
{
    if (!toy.tuning["scaleSpeed"]) {
        AddTrail(root, kBulletSize.x);
        return root.Add<Bullet>();
    }
    auto& lightning = root.Add<BulletLightning>();
    lightning.scaleSpeed = toy["scaleSpeed"];
    return lightning;
}

void BuildBullet(Object& root, const Toy& toy)
{
    root.layer = kShotLayer;
    PlaceModel(root, toy.Asset("models", "_bullet"));
    // Behind the tip, so that stretching it does not reach ahead.
    root.Add<BoxCollider>(kBulletSize, Vec3(0, 0, -kBulletSize.z / 2));

    Bullet& bullet = AddBulletOfItsKind(root, toy);
    bullet.rigidbody = root.Add<Rigidbody>();
    // Kinematic, so physics forces do not push the bullet off its course.
    bullet.rigidbody->SetKinematic(true);
    bullet.flySpeed = toy["flySpeed"];
    bullet.hitForce = toy["hitForce"];
    bullet.lifeTimeAfterFly = kBulletSeconds;
    bullet.hitVfxTemplate = toy.hitEffect;
    bullet.hitSfx = LoadSound(toy.Asset("sounds", "_hit"));
}

// The gun and its bullets are separate prefabs: the gun holds damage and fire rate, while flight
// speed and hit force go to the bullet in BuildBullet.
void BuildGun(Object& root, const Toy& toy)
{
    AddHandling(root);
    auto& gun = root.Add<GunWeapon>();
    gun.damage = toy["damage"];
    gun.fireRate = toy["fireRate"];
    gun.bulletTemplate = toy.bullet;
    gun.firePoint = root.AddChild("firePoint", kMuzzle);
    gun.fireVfx = PlaceEffect(*gun.firePoint, "fireVfx", toy.Asset("effects", "_fire"));
    gun.fireSfx = LoadSound(toy.Asset("sounds", "_fire"));
    // Each shot kicks the model through GunMotion, which AddGunModel puts on the same root as the
    // gun.
    gun.onFired.Add(&AddGunModel(root, toy), &GunMotion::Kick);
    AddGunControllers<GunWeaponPlayerController, GunWeaponAutoController>(root, gun);
}

// Needs gun.firePoint to be set already, because the line is added to that object.
void AddBeam(RayGunWeapon& gun, const Toy& toy)
{
    auto& line = gun.firePoint->Add<LineRenderer>();
    // The line's points are relative to firePoint, so the beam turns and moves with the gun.
    line.useWorldSpace = false;
    line.endWidth = toy["beamWidth"];
    // A beamWidth of 0.5 gives 0.5 at the far end and 0.5 * 0.4 = 0.2 at the muzzle.
    line.startWidth = line.endWidth * kBeamTaper;
    line.sharedMaterial = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    line.sharedMaterial->texture = Resources::Require<Texture>(toy.Asset("textures", "_beam"));
    line.sharedMaterial->order = -1;

    auto& beam = gun.object().Add<RayBeam>();
    beam.gun = gun;
    beam.line = line;
    beam.ripple = toy["ripple"];
    beam.hitVfxTemplate = toy.hitEffect;
    beam.hitSfx = LoadSound(toy.Asset("sounds", "_hit"));
}

void BuildRayGun(Object& root, const Toy& toy)
{
    AddHandling(root);
    auto& gun = root.Add<RayGunWeapon>();
    gun.damage = toy["damage"];
    gun.fireRate = toy["fireRate"];
    gun.hitForce = toy["hitForce"];
    gun.delayTakeDamageWhenStartFire = kRayDelaySeconds;
    gun.targetMask = MaskOf(kTargetLayer);
    gun.firePoint = root.AddChild("firePoint", kMuzzle);
    gun.rayVfx = PlaceEffect(*gun.firePoint, "rayVfx", toy.Asset("effects", "_fire"));
    gun.raySfx = LoadSound(toy.Asset("sounds", "_fire"));
    GunMotion& motion = AddGunModel(root, toy);
    // onTick passes a Vec3 that Kick has no use for, so a lambda drops it.
    gun.onTick.Add(motion, [&motion](Vec3) { motion.Kick(); });
    AddBeam(gun, toy);
    AddGunControllers<RayGunWeaponPlayerController, RayGunWeaponAutoController>(root, gun);
}

// The allowed fields are those of all three kinds together, so a field that belongs to another
// kind passes here. A builder that starts to read a new field needs it added to this list.
void RegisterWeapon(std::string_view name, const Json& tuning)
{
    tuning.AllowOnly({"kind", "toy", "damage", "hitForce", "throwForce", "radius", "bounciness", "sticks",
                      "heldRotation", "tumble", "fireRate", "flySpeed", "recoil", "scaleSpeed", "beamWidth", "ripple"});
    using Builder = void (*)(Object&, const Toy&);
    // The builders are kept as plain function pointers, which lets the choice be compared with
    // BuildGun below.
    const auto build =
        tuning["kind"].AsOneOf<Builder>({{"throw", BuildThrownToy}, {"gun", BuildGun}, {"ray", BuildRayGun}});

    Toy toy(tuning);
    toy.hitEffect = {toy.name + "_hit",
                     [path = toy.Asset("effects", "_hit")](Object& root) { AttachEffect(root, path, false); }};
    if (build == BuildGun)
        toy.bullet = {toy.name + "_bullet", [toy](Object& root) { BuildBullet(root, toy); }};
    // The entry's key names the prefab, while its "toy" field names the assets, so the two may
    // differ. The closure owns a copy of the Toy, which outlives this call.
    RegisterPrefab(fmt::format("Database/Weapon/{}", name), [build, toy](Object& root) { build(root, toy); });
}

}

void RegisterWeapons()
{
    for (const auto& [name, tuning] : DataFile::Read("torture/weapons").Members())
        RegisterWeapon(name, tuning);
}

}
