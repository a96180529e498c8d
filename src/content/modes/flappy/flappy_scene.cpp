#include "content/modes/flappy/flappy_scene.h"

#include <array>
#include <cmath>
#include <memory>

#include "ads/policy/auto_show_banner_ads.h"
#include "content/character/doll.h"
#include "content/cheats/cheat_spot.h"
#include "content/modes/common/run_hud.h"
#include "content/modes/common/scenery_picker.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "modes/flappy/flappy_bird_mode.h"
#include "modes/flappy/flappy_camera.h"
#include "modes/flappy/flight_framing.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
namespace flappy {
namespace {

/// On his right and a little ahead, so that he flies towards the right of the screen with the next pipes in view,
/// and close enough for him to read well.
constexpr Vec3 kFollowOffset{13, 0, 2};
constexpr float kFieldOfView = 62;
/// The camera stops this high and this low, with the ceiling's clouds or a band of ground at the screen's edge.
constexpr float kCameraHeightLimit = 5;
/// Past the farthest backdrop.
constexpr float kFarClip = 80;
constexpr float kSpawnerDepth = 15;
constexpr float kCharacterRadius = 0.5f;
/// The doll about as tall as his collider is wide.
constexpr float kDollScale = 0.95f;

/// The pipes: a gap of this height around the pipe's origin, and solid above and below it as far as the walls.
constexpr float kGap = 5.5f;
constexpr float kPipeLength = 14;
/// Along the flight; half of it and the character's radius stay under 1.25.
constexpr float kPipeDepth = 1.2f;
constexpr float kPipeWidth = 2;

/// The floor's and the ceiling's faces.
constexpr float kWallHeight = 11;
constexpr float kStripCellLength = 10;

/// The stretches of backdrop, and the colours of the pipes' stripes, taken at random for each pooled one.
constexpr std::array kStripModels{"models/flappy/strip_a", "models/flappy/strip_b", "models/flappy/strip_c"};
constexpr std::array kPipeStripes{"coral", "sky", "grape", "mint", "orange"};

void BuildPipe(Object& root, SceneryPicker& scenery)
{
    root.Add<Pipe>();
    PlaceModel(root, "models/flappy/pipe", {.recolor = {{"paint", scenery.Any(kPipeStripes)}}});
    const float middle = kGap / 2 + kPipeLength / 2;
    const Vec3 size{kPipeWidth, kPipeLength, kPipeDepth};
    root.AddChild("top").Add<BoxCollider>(size, Vec3(0, middle, 0));
    root.AddChild("bottom").Add<BoxCollider>(size, Vec3(0, -middle, 0));
    Object& area = root.AddChild("lifeArea");
    area.tag = std::string(kPipeLifeAreaTag);
    area.Add<BoxCollider>(Vec3(kPipeWidth, kGap, 0.3f)).isTrigger = true;
}

/// The decor strip carries the floor and the ceiling, so that they go on as far as the flight does.
void BuildStripCell(Object& root, SceneryPicker& scenery)
{
    PlaceModel(root, kStripModels[scenery.Next(kStripModels.size())]);
    const Vec3 slab{6, 2, kStripCellLength};
    root.AddChild("floor").Add<BoxCollider>(slab, Vec3(0, -kWallHeight - 1, 0));
    root.AddChild("ceiling").Add<BoxCollider>(slab, Vec3(0, kWallHeight + 1, 0));
}

PipeSpawner& BuildPipes(Object& root, const std::shared_ptr<SceneryPicker>& scenery)
{
    root.SetPosition({0, 0, kSpawnerDepth});
    auto& spawner = root.Add<PipeSpawner>();
    spawner.pipeTemplate = {"pipe", [scenery](Object& pipe) { BuildPipe(pipe, *scenery); }};
    return spawner;
}

CellLooper& BuildStrip(Object& root, const std::shared_ptr<SceneryPicker>& scenery)
{
    root.SetPosition({0, 0, -2 * kStripCellLength});
    auto& strip = root.Add<CellLooper>();
    strip.cellTemplate = {"stripCell", [scenery](Object& cell) { BuildStripCell(cell, *scenery); }};
    strip.cellDistance = kStripCellLength;
    strip.heightRandomRange = 0;
    strip.prewarmCellCount = 10;
    strip.distanceFromTargetPointToDestroy = 45;
    return strip;
}

FlappyBonko& BuildCharacter(Object& root)
{
    auto& flyer = root.Add<FlappyBonko>();
    auto& body = root.Add<Rigidbody>();
    body.frozenPosition.x = true;
    flyer.rigidbody = body;
    root.Add<SphereCollider>(kCharacterRadius);
    Object& model = root.AddChild("bonko", {0, -0.5f, 0});
    model.SetLocalScale(kDollScale);
    flyer.renderer = AttachBonko(model);
    AnimateDoll(model).Play("flail");
    flyer.flappingSfx = LoadSound("sounds/flappy/flap");
    return flyer;
}

void BuildCamera(Scene& scene, FlappyBonko& character)
{
    Object& eye = scene.Create("camera");
    eye.SetRotation(Euler(0, -90, 0));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farClipPlane = kFarClip;
    auto& follow = eye.Add<FlappyCamera>();
    follow.target = character.object();
    follow.followOffset = kFollowOffset;
    auto& framing = eye.Add<FlightFraming>();
    framing.minHeight = -kCameraHeightLimit;
    framing.maxHeight = kCameraHeightLimit;
}

void BuildAir(Object& root)
{
    auto& air = root.Add<Environment>();
    air.sky.top = Color::Hex(0x8E6CF0);
    air.sky.horizon = Color::Hex(0xFFD9A8);
    air.sky.bottom = Color::Hex(0xFFE9C9);
    air.sky.fixedToScreen = true;
    air.fog = true;
    air.fogStart = 30;
    air.fogEnd = 75;
}

/// After a revive he hangs in the middle of the next pipe's gap, with the camera level with him. The call to start
/// stands halfway between his feet and the gap's lower edge, clear of both; where the lobby has it, it lies on the cap.
float TapLineAfterRevive()
{
    const float screenHeight = 2 * kFollowOffset.x * std::tan(kFieldOfView / 2 * kDegToRad);
    return 0.5f - (kCharacterRadius + kGap / 2) / 2 / screenHeight;
}

Prefab<ParticleSystem> CrashPuff()
{
    return {"impactWallVfx", [](Object& root) { AttachEffect(root, "effects/puff"); }};
}

}
}

void BuildFlappyScene(Scene& scene)
{
    using namespace flappy;
    Object& root = scene.Create("FlappyBirdMode");
    auto& mode = root.Add<FlappyBirdMode>();
    mode.character = BuildCharacter(scene.Create("character"));
    const auto scenery = std::make_shared<SceneryPicker>();
    mode.pipeSpawner = BuildPipes(scene.Create("pipeSpawner"), scenery);
    mode.brickSpawner = BuildStrip(scene.Create("brickSpawner"), scenery);
    mode.impactWallVfxTemplate = CrashPuff();
    BuildCamera(scene, *mode.character);
    BuildAir(scene.Create("air"));
    mode.collectSfx = LoadSound("sounds/flappy/collect");
    mode.impactWallSfx = LoadSound("sounds/flappy/crash");
    BuildRunHud(mode, {.title = "Flappy Flight", .hint = "Tap to flap", .tapLineAfterRevive = TapLineAfterRevive()});
    scene.Create("banner").Add<AutoShowBannerAds>();
    PlaceCheatSpot(scene);
}

}
