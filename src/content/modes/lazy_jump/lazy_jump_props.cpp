/*
 * Turns a level's JSON entries into objects with models, colliders and behaviour components.
 * PlaceProp picks a builder by the entry's type, and most builders start with Place, which reads
 * the position and angle, then hang the parts on the object it returns. PlaceGoal builds the
 * winning place from its own entry, and GiveExtinguisher works on a character that already exists.
 * Everything stands around z = 0, and the components find one another through tags, child names
 * and the references set here.
 */
#include "content/modes/lazy_jump/lazy_jump_props.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model.h"
#include "modes/lazy_jump/bouncers.h"
#include "modes/lazy_jump/breakables.h"
#include "modes/lazy_jump/carried.h"
#include "modes/lazy_jump/fire.h"
#include "modes/lazy_jump/goal.h"
#include "modes/lazy_jump/prop_contacts.h"
#include "modes/lazy_jump/sticky.h"
#include "modes/lazy_jump/traps.h"
#include "ui/audio/audio_asset.h"

namespace bonko::LazyJump {
namespace {

/// Everything solid stands this deep; the house's back wall is behind it.
constexpr float kPlayDepth = 1.2f;

// Reads a two-number position and puts it on the plane z = 0, which the play shares.
Vec3 At(const Json& prop)
{
    const Vec2 at = prop["at"].As<Vec2>();
    return {at, 0};
}

/// Turned about z, in degrees.
Vec3 Turn(const Json& prop)
{
    return {0, 0, prop["angle"].Or(0.0f)};
}

// Gives the bare object, already placed and turned, so whatever a builder adds below it is laid
// out in the prop's own unturned space. A level's angle then tilts model, colliders and effects
// together.
Object& Place(Object& level, const Json& prop, std::string name)
{
    Object& object = level.AddChild(std::move(name), At(prop));
    object.SetEulerAngles(Turn(prop));
    return object;
}

/// Waits for `Play`, unless it is to run from the start.
void Effect(Object& parent, std::string name, std::string_view path, Vec3 at = Vec3(0), bool running = false)
{
    AttachEffect(parent.AddChild(std::move(name), at), path, running);
}

void PlaceBlock(Object& level, const Json& prop)
{
    Object& block = Place(level, prop, "block");
    const Vec2 size = prop["size"].As<Vec2>();
    PlaceModel(block, "models/lazy_jump/block",
               {.position = {0, 0, 0}, .scale = {size, 1}, .recolor = {{"paint", prop["color"].Or("wood")}}});
    // The model and the box take the same width and height: a size of 3 by 0.5 gives a 3 by 0.5
    // box, 1.2 deep.
    block.Add<BoxCollider>(Vec3(size, kPlayDepth));
}

void PlaceFail(Object& level, const Json& prop)
{
    Object& floor = Place(level, prop, "failCollider");
    floor.tag = std::string(kFailColliderTag);
    const float width = prop["width"].As<float>();
    // The model sits at the underside of the box below, which is 0.4 high about the object's
    // origin and so spans -0.2 to 0.2.
    PlaceModel(floor, "models/lazy_jump/spikes", {.position = {0, -0.2f, 0}, .scale = {width, 1, 1}});
    floor.Add<BoxCollider>(Vec3(width, 0.4f, kPlayDepth));
    floor.Add<FailCollider>();
}

void PlaceSaw(Object& level, const Json& prop)
{
    Object& saw = Place(level, prop, "saw");
    const float radius = prop["radius"].Or(0.6f);
    // The spin goes on the model's object alone; the trigger and Saw stay on the unturned parent.
    Object& blade = PlaceModel(saw, "models/lazy_jump/saw", {.scale = Vec3(radius * 2)});
    auto& spin = blade.Add<Rotate>();
    spin.axis = {0, 0, 1};
    spin.speed = -360;
    // A little smaller than the blade's radius, so a graze of the teeth does not count: the
    // default 0.6 scales the model by 1.2 but gives a trigger of 0.54.
    saw.Add<SphereCollider>(radius * 0.9f).isTrigger = true;
    saw.Add<Saw>();
}

void PlaceTrampoline(Object& level, const Json& prop)
{
    Object& pad = Place(level, prop, "collision_trampoline");
    PlaceModel(pad, "models/lazy_jump/trampoline", {.position = {0, -0.3f, 0}});
    // The pad's solid part spans -0.2 to 0.1 in height, so its top lies just above the prop's
    // given position.
    pad.Add<BoxCollider>(Vec3(1.6f, 0.3f, kPlayDepth), Vec3(0, -0.05f, 0));
    pad.Add<Trampoline>().bounceForce = prop["bounce"].Or(1100.0f);
}

void PlaceFan(Object& level, const Json& prop)
{
    Object& fan = Place(level, prop, "fan");
    Object& blower = PlaceModel(fan, "models/lazy_jump/fan", {.position = {0, -0.35f, 0}});
    auto& spin = blower.Descendant("blades").Add<Rotate>();
    spin.axis = {0, 1, 0};
    spin.speed = 720;
    fan.Add<BoxCollider>(Vec3(1.4f, 0.4f, kPlayDepth), Vec3(0, -0.15f, 0));
    const float reach = prop["reach"].Or(5.0f);
    // The centre stands half the reach up, so the trigger starts at the fan's origin and ends at
    // its reach: with the default 5 it is centred at 2.5 and covers 0 to 5.
    Object& stream = fan.AddChild("stream", {0, reach / 2, 0});
    stream.Add<BoxCollider>(Vec3(1.3f, reach, kPlayDepth)).isTrigger = true;
    auto& blow = stream.Add<Fan>();
    blow.upForce = prop["force"].Or(28.0f);
    // Taken after Place has turned the fan, so a fan at 90 degrees blows sideways. Read before
    // that, it would point straight up whatever the level says.
    blow.forceAxis = fan.up();
    // Moved back by half the reach, since the stream's origin is its middle: the breeze then rises
    // from the fan itself.
    Effect(stream, "breeze", "effects/lazy_jump/breeze", {0, -reach / 2, 0}, true);
}

void PlaceBrick(Object& level, const Json& prop)
{
    Object& brick = Place(level, prop, "brick");
    PlaceModel(brick, "models/lazy_jump/brick");
    brick.Add<BoxCollider>(Vec3(0.8f, 0.5f, 0.8f));
    auto& body = brick.Add<Rigidbody>();
    body.mass = 2;
    // Kinematic, so the brick hangs where the level puts it instead of falling at the start. The
    // frozen axes below matter once it is let go: it can then move and tumble only within the
    // play's plane.
    body.SetKinematic(true);
    body.frozenPosition = {.z = true};
    body.frozenRotation = {.x = true, .y = true};
    brick.Add<Brick>();
    Effect(brick, "wall_destroy_particles", "effects/felt_burst");
}

void PlaceWall(Object& level, const Json& prop)
{
    Object& wall = Place(level, prop, "wall");
    const Vec2 size = prop["size"].As<Vec2>();
    PlaceModel(wall, "models/lazy_jump/breakable_wall", {.scale = {size, 1}});
    // A trigger, not a solid, and 0.15 larger than the model on each side: a wall of 1 by 3 is
    // felt over 1.3 by 3.3, so a touch registers just before the visible surface is reached.
    wall.Add<BoxCollider>(Vec3(size + Vec2(0.3f), kPlayDepth)).isTrigger = true;
    wall.Add<Wall>();
    Effect(wall, "wall_destroy_particles", "effects/felt_burst");
}

void PlaceSticky(Object& level, const Json& prop)
{
    Object& pad = Place(level, prop, "sticky");
    PlaceModel(pad, "models/lazy_jump/sticky");
    pad.Add<BoxCollider>(Vec3(1.6f, 0.25f, kPlayDepth), Vec3(0, 0.12f, 0));
    pad.Add<Sticky>();
    Effect(pad, "splat", "effects/lazy_jump/splat", {0, 0.2f, 0});
}

void PlaceRotator(Object& level, const Json& prop)
{
    Object& hub = Place(level, prop, "rotator");
    const Vec2 size = prop["size"].As<Vec2>();
    PlaceModel(hub, "models/lazy_jump/block", {.scale = {size, 1}, .recolor = {{"paint", prop["color"].Or("grape")}}});
    hub.Add<BoxCollider>(Vec3(size, kPlayDepth));
    // The solid box turns with the hub here, unlike the saw's trigger, so it gets a kinematic
    // body: moved by Rotate, it is neither pulled down by gravity nor pushed aside by what hits
    // it.
    hub.Add<Rigidbody>().SetKinematic(true);
    auto& turn = hub.Add<Rotate>();
    turn.axis = {0, 0, 1};
    turn.speed = prop["speed"].Or(60.0f);
}

void PlaceFire(Object& level, const Json& prop)
{
    Object& root = Place(level, prop, "fire");
    auto& fire = root.Add<Fire>();
    fire.fireAmount = prop["amount"].Or(3.0f);
    fire.val = 1;
    fire.time = prop["seconds"].Or(0.3f);
    Object& flames = root.AddChild("fireParticle");
    PlaceModel(flames, "models/lazy_jump/fire");
    Effect(flames, "sparks", "effects/lazy_jump/flames", {0, 0.5f, 0}, true);
    fire.fireParticle = flames;
    Object& smoke = root.AddChild("fireOutParticle", {0, 0.4f, 0});
    // Attached as running but on an object switched off just below, so no smoke shows until that
    // object is made active. No separate call to play it is needed.
    AttachEffect(smoke, "effects/smoke", true);
    smoke.SetActive(false);
    fire.fireOutParticle = smoke;
    Object& zone = root.AddChild("zone", {0, 0.5f, 0});
    // The tag is on this child and not on the root, so the solid log's collider does not count as
    // fire.
    zone.tag = std::string(kFireTag);
    zone.Add<BoxCollider>(Vec3(1, 1, kPlayDepth)).isTrigger = true;
    // The log is solid, so that he can stand beside it and spray.
    root.Add<BoxCollider>(Vec3(0.9f, 0.25f, kPlayDepth), Vec3(0, 0.12f, 0));
}

/// A loose thing in a holder of its own, which the goal drops when the thing scores.
Object& PlaceLoose(Object& level, const Json& prop, std::string name, float radius, float mass)
{
    // The holder's name is made from a copy, and must be made before the name is moved into the
    // child below. The body is on the holder and the collider on the child, which moves with it.
    Object& holder = Place(level, prop, name + "Holder");
    auto& body = holder.Add<Rigidbody>();
    body.mass = mass;
    body.frozenPosition = {.z = true};
    body.frozenRotation = {.x = true, .y = true};
    Object& thing = holder.AddChild(std::move(name));
    // Tagged here and not on the holder, because the collider is here.
    thing.tag = std::string(kTargetTag);
    auto& ball = thing.Add<SphereCollider>(radius);
    ball.bounciness = 0.4f;
    ball.rollingFriction = 0.02f;
    return thing;
}

void PlaceTarget(Object& level, const Json& prop)
{
    Object& teddy = PlaceLoose(level, prop, "teddy", 0.4f, 1.5f);
    // Lowered by the sphere's radius of 0.4, so the model's origin lies at the lowest point of the
    // ball that it rolls on.
    PlaceModel(teddy, "models/home/props/teddy",
               {.position = {0, -0.4f, 0}, .rotation = {0, 180, 0}, .scale = Vec3(1.4f)});
}

void PlaceFootball(Object& level, const Json& prop)
{
    Object& ball = Place(level, prop, "football");
    auto& body = ball.Add<Rigidbody>();
    body.mass = 0.4f;
    // Held still from the start, unlike the things PlaceLoose makes, which fall at once.
    body.SetKinematic(true);
    ball.Add<FootBall>();
    Object& target = ball.AddChild("ballTarget");
    target.tag = std::string(kTargetTag);
    target.Add<SphereCollider>(0.3f);
    PlaceModel(target, "models/lazy_jump/football");
    // A child of the level, not of the ball, so the sparkle stays at the starting place when the
    // ball moves away.
    Effect(level, "ball_appear_particles", "effects/sparkle", At(prop));
}

void PlaceSkateboard(Object& level, const Json& prop)
{
    Object& board = Place(level, prop, "skateboard");
    PlaceModel(board, "models/lazy_jump/skateboard");
    // The trigger spans 0.15 to 0.75 in height, from within the deck to well above it, so it
    // notices what is on the board, not what lies under the wheels.
    board.Add<BoxCollider>(Vec3(1.5f, 0.6f, kPlayDepth), Vec3(0, 0.45f, 0)).isTrigger = true;
    for (const float x : {-0.5f, 0.5f}) {
        // Centre height equals radius, so the wheels touch the ground at the board's own y of 0.
        // They are fixed spheres that do not roll; the low friction is what lets the board slide.
        auto& wheel = board.AddChild("wheel", {x, 0.1f, 0}).Add<SphereCollider>(0.1f);
        wheel.friction = 0.02f;
    }
    // A capsule lying along x, whose round ends do not catch on edges. It spans 0.10 to 0.22 in
    // height.
    board.AddChild("deck").Add<CapsuleCollider>(0.06f, 1.5f, Vec3(0, 0.16f, 0), kRight).friction = 0.02f;
    auto& body = board.Add<Rigidbody>();
    body.mass = 3;
    body.SetKinematic(true);
    body.frozenPosition = {.z = true};
    body.frozenRotation = {.x = true, .y = true};
    board.Add<SkateBoard>();
}

void PlaceDecor(Object& level, const Json& prop)
{
    // Does not go through Place: decor takes three angles from "rotation" and ignores "angle". It
    // has no collider, and its default depth of 1.4 lies outside the solid band, which reaches 0.6
    // to either side of z = 0.
    const Vec2 at = prop["at"].As<Vec2>();
    PlaceModel(level, prop["model"].As<std::string>(),
               {.position = {at, prop["depth"].Or(1.4f)},
                .rotation = prop["rotation"].Or(Vec3(0)),
                .scale = Vec3(prop["scale"].Or(1.0f))});
}

}

void PlaceProp(Object& level, const Json& prop)
{
    using Builder = void (*)(Object&, const Json&);
    // A new type needs an entry here and a builder of this same signature. GoalLine in the HUD
    // counts the same type names, so renaming "fire" or "football" here alone would change the
    // goal that the lobby shows.
    const Builder build = prop["type"].AsOneOf<Builder>({{"block", PlaceBlock},
                                                         {"fail", PlaceFail},
                                                         {"saw", PlaceSaw},
                                                         {"trampoline", PlaceTrampoline},
                                                         {"fan", PlaceFan},
                                                         {"brick", PlaceBrick},
                                                         {"wall", PlaceWall},
                                                         {"sticky", PlaceSticky},
                                                         {"rotator", PlaceRotator},
                                                         {"fire", PlaceFire},
                                                         {"target", PlaceTarget},
                                                         {"football", PlaceFootball},
                                                         {"skateboard", PlaceSkateboard},
                                                         {"decor", PlaceDecor}});
    build(level, prop);
}

void PlaceGoal(Object& level, const Json& json)
{
    // The rotation and scale apply to the model only; the zone is the trigger's size in the goal's
    // own unscaled space.
    struct Look {
        const char* model;
        Vec3 rotation;
        float scale;
        Vec3 zone;
    };
    // The HUD's GoalLine has a table of the same four kinds, so a new kind must be added to both.
    const Look look = json["kind"].AsOneOf<Look>({{"bed", {"models/home/bedroom/bed", {0, 90, 0}, 1.5f, {2, 1.2f, 1}}},
                                                  {"sofa", {"models/lazy_jump/sofa", {0, 180, 0}, 1, {2, 1.1f, 1}}},
                                                  {"bath", {"models/home/bathroom/tub", {0, 0, 0}, 1, {1.8f, 1, 1}}},
                                                  {"net", {"models/lazy_jump/net", {0, 0, 0}, 1, {1, 1.3f, 1}}}});
    Object& goal = level.AddChild("goal", At(json));
    PlaceModel(goal, look.model, {.rotation = look.rotation, .scale = Vec3(look.scale)});
    auto& win = goal.Add<Win>();
    win.isFootBallNet = json["kind"].As<std::string>() == "net";
    // Raised by 0.2 so that it reaches well above the solid base, whose top is at 0.4: for the
    // bed, 1.2 high, the centre is at 0.8 and the trigger spans 0.2 to 1.4. Something resting on
    // the base is thus inside it.
    goal.Add<BoxCollider>(look.zone, Vec3(0, look.zone.y / 2 + 0.2f, 0)).isTrigger = true;
    // The furniture itself is solid under the trigger, so that a miss lands on it.
    goal.AddChild("base").Add<BoxCollider>(Vec3(look.zone.x, 0.4f, kPlayDepth), Vec3(0, 0.2f, 0));
    Object& party = goal.AddChild("winParticle", {0, 1, 0});
    // As with the fire's smoke, the confetti is attached running on an inactive object, so making
    // that object active sets it off.
    AttachEffect(party, "effects/confetti", true);
    party.SetActive(false);
    win.winParticle = party;
}

void GiveExtinguisher(Object& character)
{
    // The can becomes a child of the hand and so follows the arm; the character's skeleton must
    // have a part of this name.
    Object& hand = character.Descendant("hand_2_R");
    Object& can = hand.AddChild("fireExtinguisher", {-0.05f, -0.25f, 0});
    // His parts rest unturned while he faces the camera, so the can is turned to show its label.
    PlaceModel(can, "models/lazy_jump/extinguisher", {.rotation = {0, 180, 0}, .scale = Vec3(1.2f)});
    // On the can itself, which has no body of its own: its listener hears only its own colliders. Like every collider
    // that he carries it is tagged as him, so a saw that the spray's reach touches cuts him and a wall that it meets
    // bursts.
    can.tag = std::string(kPlayerTag);
    // Centred on the point where the foam starts, 0.3 below the can's origin, so the reach
    // surrounds the nozzle instead of stretching ahead along the jet.
    can.Add<SphereCollider>(0.8f, Vec3(0, -0.3f, 0)).isTrigger = true;
    can.Add<FireExtinguisher>();
    auto& hiss = can.Add<AudioSource>();
    hiss.SetClip(LoadSound("sounds/lazy_jump/hiss")->audioClip);
    hiss.SetLoop(true);
    // Together with the loop, the hiss begins when the source is enabled and goes on without a
    // call to play it, matching the foam, which also runs from the start.
    hiss.playOnEnable = true;
    Effect(can, "Foam_Particles", "effects/lazy_jump/foam", {0, -0.3f, 0}, true);
}

}
