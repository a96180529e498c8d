#include "content/modes/race/race_scene.h"

#include <array>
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
#include "modes/race/race_camera.h"
#include "modes/race/race_framing.h"
#include "modes/race/race_mode.h"
#include "modes/race/rocket_bonko_player.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
namespace race {
namespace {

/// The band that the camera slides over: the rocket's 9 less a unit at either wall. A 9:16 screen sees under two
/// units to either side of the camera at his depth, so with a narrower band he rides off it at a wall.
constexpr float kCameraBand = 7;
/// Just past the fog's end: the rows laid far ahead are not drawn until they come out of it.
constexpr float kFarClip = 80;
/// Ahead of the rocket, so that the first rows are not on top of him.
constexpr float kSpawnerDepth = 20;
constexpr float kRoadCellLength = 10;
/// The stretches of road with their scenery, taken at random for each pooled one.
constexpr std::array kRoadModels{"models/race/road_a", "models/race/road_b", "models/race/road_c",
                                 "models/race/road_d"};
/// The doll and his rocket a little larger than life, for him to read well; the collider stays as it is.
constexpr float kRiderScale = 0.6f;
constexpr float kRocketScale = 1.1f;
/// One collider for the whole rocket, a little narrower than it looks, so that a near miss is a miss.
constexpr float kRocketRadius = 0.45f;
/// Across the road, thin along it.
constexpr Vec3 kTriggerSize{12, 4, 0.3f};

struct BlockKind {
    const char* model;
    float width;
};
constexpr std::array<BlockKind, 4> kBlocks{{{"models/race/block_1_5", 1.5f},
                                            {"models/race/block_2_5", 2.5f},
                                            {"models/race/block_4", 4},
                                            {"models/race/block_6", 6}}};
constexpr float kBlockHeight = 1.6f;

Prefab<Obstacle> BlockTemplate(const BlockKind& kind)
{
    return {kind.model, [kind](Object& root) {
                auto& obstacle = root.Add<Obstacle>();
                obstacle.boxCollider =
                    root.Add<BoxCollider>(Vec3(kind.width, kBlockHeight, 1), Vec3(0, kBlockHeight / 2, 0));
                PlaceModel(root, kind.model);
            }};
}

void BuildTrigger(Object& root)
{
    root.tag = std::string(kPassObstacleTriggerTag);
    root.Add<BoxCollider>(kTriggerSize, Vec3(0, kTriggerSize.y / 2, 0)).isTrigger = true;
}

CellLooper& BuildRoad(Object& road)
{
    road.SetPosition({0, 0, -kRoadCellLength});
    auto& looper = road.Add<CellLooper>();
    looper.cellTemplate = {"roadCell", [scenery = std::make_shared<SceneryPicker>()](Object& cell) {
                               PlaceModel(cell, kRoadModels[scenery->Next(kRoadModels.size())]);
                           }};
    looper.cellDistance = kRoadCellLength;
    looper.heightRandomRange = 0;
    looper.prewarmCellCount = 12;
    return looper;
}

void BuildSpawner(Object& root, RaceMode& mode)
{
    root.SetPosition({0, 0, kSpawnerDepth});
    auto& spawner = root.Add<ObstacleSpawner>();
    for (const BlockKind& kind : kBlocks)
        spawner.listObstacleTemplate.push_back(BlockTemplate(kind));
    spawner.passObstacleTriggerTemplate = {"passObstacleTrigger", BuildTrigger};
    mode.obstacleSpawner = spawner;
}

RocketBonko& BuildRocket(Object& root)
{
    auto& rocket = root.Add<RocketBonko>();
    auto& body = root.Add<Rigidbody>();
    body.useGravity = false;
    rocket.rigidbody = body;
    root.Add<SphereCollider>(kRocketRadius);

    Object& placeholder = root.AddChild("modelPlaceholder");
    rocket.modelPlaceholder = placeholder;
    PlaceModel(placeholder, "models/race/rocket", {.position = {0, -0.1f, 0}, .scale = Vec3(kRocketScale)});
    Object& rider = placeholder.AddChild("bonko", {0, 0.08f, -0.25f});
    rider.SetLocalScale(kRiderScale);
    rocket.characterRenderer = AttachBonko(rider);
    AnimateDoll(rider).Play("ride");
    rocket.explosionVfx = PlaceEffect(root, "explosionVfx", "effects/felt_burst");
    root.Add<RocketBonkoPlayer>().rocket = rocket;
    return rocket;
}

void BuildCamera(Scene& scene, RocketBonko& rocket)
{
    Object& eye = scene.Create("camera");
    auto& camera = eye.Add<Camera>();
    camera.farClipPlane = kFarClip;
    auto& follow = eye.Add<RaceCamera>();
    follow.target = rocket;
    follow.followOffset = RaceFraming::kFollowOffset;
    follow.moveHorizontalRange = kCameraBand;
    eye.Add<RaceFraming>();
}

void BuildAir(Object& root)
{
    auto& air = root.Add<Environment>();
    air.sky.top = Color::Hex(0x4DB8FF);
    air.sky.horizon = Color::Hex(0xFFE3F0);
    air.fog = true;
    air.fogStart = 30;
    air.fogEnd = kFarClip - 5;
}

}
}

void BuildRaceScene(Scene& scene)
{
    using namespace race;
    Object& root = scene.Create("RaceMode");
    auto& mode = root.Add<RaceMode>();
    mode.character = BuildRocket(scene.Create("character"));
    mode.roadLooper = BuildRoad(scene.Create("roadLooper"));
    BuildSpawner(scene.Create("obstacleSpawner"), mode);
    BuildCamera(scene, *mode.character);
    BuildAir(scene.Create("air"));
    mode.collectSfx = LoadSound("sounds/race/collect");
    mode.impactWallSfx = LoadSound("sounds/race/crash");
    BuildRunHud(mode, {.title = "Rocket Race", .hint = "Drag to steer", .handTravel = {220, 0}, .linesAtFoot = true});
    scene.Create("banner").Add<AutoShowBannerAds>();
    PlaceCheatSpot(scene);
}

}
