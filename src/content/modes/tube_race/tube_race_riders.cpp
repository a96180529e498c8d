/*
 * Assembles the riders from shared pieces: BuildCar makes the solid body with its bump zones and
 * model, Tune fills in the motion's numbers, and DressRider hangs the effects on the result. The
 * root holds the follower, which has the path and the motion, while its child "Car" holds
 * everything that collides or shows. The order matters: the car comes first, then the doll is
 * attached, and only then can DressRider animate the doll, resize its shadows and find the ring's
 * wings.
 */
#include "content/modes/tube_race/tube_race_riders.h"

#include <array>

#include "content/character/doll.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/model.h"
#include "engine/render/trail_renderer.h"
#include "modes/tube_race/ai.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/bumper.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"
#include "modes/tube_race/rider_effects.h"
#include "modes/tube_race/track_surface.h"
#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {
namespace {

/// The one box that finishes, wrecks and bumps: a second would be counted twice.
constexpr Vec3 kBodySize{2.2f, 1.4f, 2.2f};
constexpr Vec3 kBodyCenter{0, 0.7f, 0};
constexpr float kRiderScale = 0.75f;
/// The rider's shadow lies on the slide under the whole ring, and fades as the ring flies.
constexpr float kShadowAcross = 3.6f;
constexpr float kShadowReach = 10;
constexpr float kShadowOpacity = 0.4f;
constexpr float kSkidMarkSeconds = 3;
/// The rings' colours, the player's first.
constexpr std::array kRingColors{"coral", "sky", "mint", "grape", "sun", "orange"};

struct Zone {
    BumperType type;
    Vec3 center, size;
};
// The zones lie just outside the body's box, at both sides and the back, with none in front. The
// left one spans x from -1.6 to -1.1, where the body ends; the back one starts 0.05 behind it.
constexpr std::array<Zone, 3> kZones{{{BumperType::LeftBumper, {-1.35f, 0.7f, 0}, {0.5f, 1.4f, 1.8f}},
                                      {BumperType::RightBumper, {1.35f, 0.7f, 0}, {0.5f, 1.4f, 1.8f}},
                                      {BumperType::BackBumper, {0, 0.7f, -1.4f}, {1.8f, 1.4f, 0.5f}}}};

TrailRenderer& Trail(Object& parent, std::string name, Vec3 at, Color color, float width)
{
    auto& trail = parent.AddChild(std::move(name), at).Add<TrailRenderer>();
    trail.seconds = 0.35f;
    trail.startWidth = width;
    trail.endWidth = 0;
    trail.startColor = color;
    // The same colour at zero opacity, so the tail fades out without shifting towards another hue.
    trail.endColor = Color{color.r, color.g, color.b, 0};
    return trail;
}

/// The body, its box, its three bump zones, the ring and the rider.
template <class Zone_, class Follower>
Object& BuildCar(Object& root, const char* tag, Follower& follower, int color,
                 const std::shared_ptr<AudioAsset>& impactSfx)
{
    Object& car = root.AddChild("Car");
    // The box and the rigidbody sit here and not on the root, so the car carries the rider's tag
    // as well.
    car.tag = tag;
    car.Add<BoxCollider>(kBodySize, kBodyCenter);
    auto& body = car.Add<Rigidbody>();
    body.useGravity = false;
    // Kinematic and without gravity, so neither weight nor contacts move the car: its place has to
    // be set from outside the physics.
    body.SetKinematic(true);
    for (const Zone& zone : kZones) {
        Object& bumper = car.AddChild("bumper", zone.center);
        // Triggers only report an overlap, so the zones do not make the solid body any wider.
        bumper.Add<BoxCollider>(zone.size).isTrigger = true;
        auto& bump = bumper.Add<Zone_>();
        bump.type = zone.type;
        bump.movementsComponent = follower;
        bump.impactSfx = impactSfx;
    }
    // `color` indexes the ring colours unchecked, so it must stay within 0 to 5.
    PlaceModel(car, "models/tube_race/tube", {.recolor = {{"ring", kRingColors[static_cast<size_t>(color)]}}});
    return car;
}

/// The slide's surface under a point, where a shadow falls.
std::optional<BlobShadow::Ground> SlideBelow(Vec3 point)
{
    // Starts a unit above the point, so that one lying on the surface or slightly under it still
    // hits. The reach of 10 therefore ends 9 below the point. The layer mask keeps the cars' own
    // boxes from catching the shadow.
    const auto hit = Physics::Raycast({point + kUp, -kUp}, kShadowReach, MaskOf(kTrackLayer), Triggers::Ignore);
    if (!hit)
        return std::nullopt;
    return BlobShadow::Ground{hit->point, hit->normal};
}

// Needs the doll already attached under `rider`: its animator and its shadows are taken from
// there.
void DressRider(RiderEffects& effects, Object& car, Object& rider)
{
    rider.SetLocalScale(kRiderScale);
    effects.animator = AnimateDoll(rider);
    for (const Ref<BlobShadow>& shadow : rider.GetAllInChildren<BlobShadow>(Search::IncludeInactive)) {
        // The rider's scale shrinks the shadow too, so it is divided out here: 3.6 / 0.75 = 4.8 in
        // the rider's units makes 3.6 on the slide.
        shadow->size = Vec2(kShadowAcross / kRiderScale);
        shadow->opacity = kShadowOpacity;
        shadow->findGround = SlideBelow;
    }
    Object& ring = car.Descendant("tube");
    // The wings are looked up by name in the ring's model; where a wing tip is not found, its
    // trail stays unset.
    effects.WingLeft = ring.FindDescendant("WingLeft");
    effects.WingRight = ring.FindDescendant("WingRight");
    if (const Ref<Object> tip = ring.FindDescendant("WingTipLeft"))
        effects.leftWingTrail = Trail(*tip, "leftWingTrail", Vec3(0), Color::Hex(0xFFFFFF, 0.8f), 0.35f);
    if (const Ref<Object> tip = ring.FindDescendant("WingTipRight"))
        effects.RightWingTrail = Trail(*tip, "RightWingTrail", Vec3(0), Color::Hex(0xFFFFFF, 0.8f), 0.35f);
    effects.backLight1 = Trail(car, "backLight1", {-0.6f, 0.35f, -0.9f}, Color::Hex(0xFFF6E3, 0.55f), 0.3f);
    effects.backLight2 = Trail(car, "backLight2", {0.6f, 0.35f, -0.9f}, Color::Hex(0xFFF6E3, 0.55f), 0.3f);
    effects.spark = PlaceEffect(car, "spark", "effects/tube_race/wall_sparks", {0, 0.2f, -0.6f});
    effects.dropspark = PlaceEffect(car, "dropspark", "effects/tube_race/bump", {0, 1, 0});
    effects.nos = PlaceEffect(car, "nos", "effects/tube_race/boost", {0, 0.45f, -1.2f});
    effects.dust = PlaceEffect(car, "dust", "effects/tube_race/splash", {0, 0.2f, 0});
}

// Sets what the player and the opponents share. The player's builder adds MaxSpeed and fallSpeed
// afterwards; an opponent's are left as they are.
void Tune(Motion& motion, RiderStart start)
{
    motion.startDistance = start.distance;
    motion.deviation = start.deviation;
    motion.acclearionRate = Tuning::kAcceleration;
    motion.tobogganWidth = Tuning::kTobogganWidth;
    motion.ejectionThresold = Tuning::kEjectionThreshold;
    motion.ejectionForce = Tuning::kEjectionForce;
    motion.flyingSpeed = Tuning::kFlyingSpeed;
}

}

PathFollower& BuildPlayerRider(Object& root, SplinePath& path, RiderStart start,
                               const std::shared_ptr<AudioAsset>& impactSfx)
{
    root.tag = "Player";
    auto& follower = root.Add<PathFollower>();
    follower.racePath = path;
    Tune(follower.motion, start);
    follower.motion.MaxSpeed = Tuning::kMaxSpeed;
    follower.motion.fallSpeed = Tuning::kFallSpeed;
    auto& steering = root.Add<Player>();
    // The steering and the follower refer to each other, so both components must exist before
    // either link is made.
    steering._movements = follower;
    steering.steering.dragControl = Tuning::kDragControl;
    follower.playerControl = steering;
    Object& car = BuildCar<PlayerBumper>(root, "Player", follower, 0, impactSfx);
    follower.Car = car;
    // Hangs from the root beside the car, so it does not inherit the car's own movement or tilt.
    follower.CameraLookAt = root.AddChild("CameraLookAt");
    follower.solidcar = car.Descendant("tube");
    // The burst tube sits in the same car as the whole one and takes the same colour, index 0 as
    // given to BuildCar above. It starts hidden.
    follower.brokencar = PlaceModel(car, "models/tube_race/burst_tube", {.recolor = {{"ring", kRingColors[0]}}});
    follower.brokencar->SetActive(false);
    // Foam left on the slide by a landing: it lasts, unlike the lights' trails.
    for (auto [mark, x] : {std::pair{&follower.skidMark1, -0.55f}, {&follower.skidMark2, 0.55f}}) {
        *mark = Trail(car, x < 0 ? "skidMark1" : "skidMark2", {x, 0.08f, -0.5f}, Color::Hex(0xFFFFFF, 0.6f), 0.3f);
        (*mark)->seconds = kSkidMarkSeconds;
    }
    auto& effects = root.Add<RiderEffects>();
    effects.follower = follower;
    Object& rider = car.AddChild("bonko", {0, 0.25f, -0.05f});
    AttachSavedBonko(rider, kFarBonkoModel);
    DressRider(effects, car, rider);
    // Placed 16 units ahead of the car and 3 up, and switched off at the start, unlike the effects
    // that DressRider adds.
    effects.warpEffect = PlaceEffect(car, "warpEffect", "effects/tube_race/speed_lines", {0, 3, 16}).object();
    effects.warpEffect->SetActive(false);
    return follower;
}

// An opponent has no burst tube, skid marks or speed lines, but gets a flame of its own. The
// player's rider must be built first, since the AI takes its follower.
AIPathFollower& BuildOpponentRider(Object& root, SplinePath& path, RiderStart start, int index, PathFollower& player,
                                   const std::shared_ptr<AudioAsset>& impactSfx)
{
    root.tag = "Ai";
    auto& follower = root.Add<AIPathFollower>();
    follower.racePath = path;
    Tune(follower.motion, start);
    auto& driver = root.Add<AI>();
    driver.player = player;
    // Skips colour 0, the player's, and repeats after five opponents: index 0 gives 1, index 4
    // gives 5, and index 5 gives 1 again. The index must not be negative.
    Object& car = BuildCar<Bumper>(root, "Ai", follower, 1 + index % 5, impactSfx);
    follower.Car = car;
    auto& effects = root.Add<RiderEffects>();
    effects.follower = follower;
    Object& rider = car.AddChild("doll", {0, 0.25f, -0.05f});
    AttachDoll(rider, index);
    DressRider(effects, car, rider);
    follower.fire = PlaceEffect(car, "fire", "effects/tube_race/eject_flame", {0, 0.3f, 0});
    return follower;
}

}
