/*
 * Registers the mode's scenes by name: one for the menu and the match, and one for each level,
 * which BuildLevelScene fills. BuildModeScene hangs a GameView on the root, gives it unit
 * templates, camera, pools and HUD, and adds the start component once those are in place. Units
 * and pooled pieces are passed on as functions that dress an empty object, so the code that spawns
 * them needs to know nothing of their models or parts.
 */
#include "content/modes/hide_and_seek/hide_and_seek_scene.h"

#include "ads/policy/auto_show_banner_ads.h"
#include "content/character/doll.h"
#include "content/cheats/cheat_spot.h"
#include "content/modes/hide_and_seek/hide_and_seek_hud.h"
#include "content/modes/hide_and_seek/level_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "modes/hide_and_seek/enemy/nodes.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/view/camera_follower.h"
#include "modes/hide_and_seek/view/component_pool.h"
#include "modes/hide_and_seek/view/game_start_behaviour.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/radar_view.h"
#include "modes/hide_and_seek/view/unit_view.h"
#include "ui/audio/audio_asset.h"

namespace bonko::HideAndSeek {
namespace {

/// Looks down on the maze from behind its middle.
constexpr Vec3 kCameraPosition{0, 24, -13};
// From a height of 24 the view's centre meets the ground 24 / tan 61.5°, about 13 units ahead,
// which from z -13 is z 0, the maze's middle. Change the height, and the pitch or z must change
// with it.
constexpr float kCameraPitch = 61.5f;
constexpr float kUnitRadius = 0.45f;
constexpr float kUnitHeight = 1.8f;
/// The largest level's units.
constexpr int kOutfits = 8;
/// Cages, sparks and footmarks made ahead.
constexpr int kCages = 8;
constexpr int kSparks = 6;
constexpr int kFootmarks = 24;

// Makes a new graph on each call, because the graph owns its nodes through unique_ptr and two
// units cannot share them. The order of the pushes is the order of the steps.
std::unique_ptr<Enemy::BehaviourGraph> BuildBehaviour()
{
    using namespace Enemy;
    // A closed loop for hiders and seekers alike. A wait stands between two walks, or a hider that walks on
    // without stopping would make no new noise and leave no new marks.
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<PathToRandomPositionNode>());
    nodes.push_back(std::make_unique<TimeNode>(0.8f));
    nodes.push_back(std::make_unique<RotateByNode>(120));
    nodes.push_back(std::make_unique<TimeNode>(0.5f));
    nodes.push_back(std::make_unique<GoToRandomPointInRadiusNode>(5));
    nodes.push_back(std::make_unique<TimeNode>(0.6f));
    nodes.push_back(std::make_unique<RotateToPlayerNode>(0.6f));
    nodes.push_back(std::make_unique<TimeNode>(0.3f));
    return std::make_unique<BehaviourGraph>(std::move(nodes));
}

/// The ground that a seeker sees: a pale, see-through fan that lies under the units.
Ref<MeshRenderer> SightFan(Object& unit, std::string name, Color color)
{
    // Lifted by 0.04, so that the fan does not lie in the same plane as a floor at the unit's feet
    // and flicker against it.
    Object& fan = unit.AddChild(std::move(name), {0, 0.04f, 0});
    auto& renderer = fan.Add<MeshRenderer>();
    // Created anew for each fan, so a change of colour on one unit's sight leaves the others
    // alone.
    auto material = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    material->color = color;
    material->doubleSided = true;
    material->order = kGroundOrder + 10;
    renderer.sharedMaterials.push_back(std::move(material));
    return renderer;
}

void AddSight(Object& unit, UnitView& view)
{
    const Color sight = Color::Hex(0xFFC93C).WithAlpha(0.5f);
    const Ref<MeshRenderer> cone = SightFan(unit, "radar", sight);
    auto& radar = cone->object().Add<RadarView>();
    radar._meshRenderer = cone;
    view._radar = radar;
    const Ref<MeshRenderer> ring = SightFan(unit, "circleRadar", Color::Hex(0xFF6B6B).WithAlpha(0.3f));
    auto& circle = ring->object().Add<CircleRadarView>();
    circle._meshRenderer = ring;
    circle._radius = 1.6f;
    circle._segments = 8;
    view._circleRadar = circle;
    // Shown once the unit is given its role, and then only to seekers.
    cone->object().SetActive(false);
    ring->object().SetActive(false);
}

UnitView& BuildUnit(Object& unit, int outfit)
{
    MeshRenderer& body = AttachDoll(unit, outfit);
    auto& view = unit.Add<UnitView>();
    view._meshRenderer = body;
    view._animator = &AnimateDoll(unit, "animations/hide_and_seek/unit");
    // Runs after AttachDoll, so that shadows that come with the doll are found. Inactive ones are
    // included, or a shadow that is off at this moment would be missing from the list.
    for (const Ref<BlobShadow>& shadow : unit.GetAllInChildren<BlobShadow>(Search::IncludeInactive))
        view.listSubRenderer.emplace_back(shadow);
    view._capsuleCollider = unit.Add<CapsuleCollider>(kUnitRadius, kUnitHeight, Vec3(0, kUnitHeight / 2, 0));
    auto& agent = unit.Add<NavMeshAgent>();
    // Set apart from the capsule's kUnitRadius of 0.45: changing one does not change the other.
    agent.radius = 0.4f;
    view.MeshAgent = agent;
    AddSight(unit, view);
    // At 2.5 the mark floats 0.7 above the top of the 1.8 capsule. It starts hidden, and the view
    // keeps the reference to show it.
    Object& mark =
        PlaceModel(unit, "models/hide_and_seek/player_mark", {.position = {0, 2.5f, 0}, .scale = Vec3(1.5f)});
    mark.SetActive(false);
    view.playerMark = mark;
    view.catchSfx = LoadSound("sounds/hide_and_seek/caught");
    view.rescueSfx = LoadSound("sounds/hide_and_seek/freed");
    view.footStepSfx = LoadSound("sounds/hide_and_seek/steps");
    view._enemyBehaviour = BuildBehaviour();
    return view;
}

std::shared_ptr<Material> OutlineMaterial()
{
    auto outline = std::make_shared<Material>(Shader::Outline);
    outline->outline = 1.6f;
    outline->outlineColor = Color::Hex(0x3DD6A3);
    return outline;
}

Ref<UI::Pool::ComponentPoolFactory> Pool(Object& root, std::string name, int count, std::function<void(Object&)> build)
{
    Object& holder = root.AddChild(std::move(name));
    auto& pool = holder.Add<UI::Pool::ComponentPoolFactory>();
    // Stored, not run here: the pool gets the recipe for one item along with the count, and the
    // holder doubles as the parent for its items.
    pool._template = std::move(build);
    pool._count = count;
    pool._content = holder;
    return pool;
}

void BuildPools(Object& root, GameView& view)
{
    view.CagesPool =
        Pool(root, "cages", kCages, [](Object& cage) { AttachModel(cage, *Model::Get("models/hide_and_seek/cage")); });
    view.SparksEffectPool =
        Pool(root, "sparks", kSparks, [](Object& spark) { AttachEffect(spark, "effects/sparkle", false); });
    view.StepsEffectPool = Pool(root, "footmarks", kFootmarks,
                                [](Object& mark) { AttachModel(mark, *Model::Get("models/hide_and_seek/footmark")); });
}

void BuildCamera(Scene& scene, GameView& view)
{
    Object& eye = scene.Create("camera");
    eye.SetPosition(kCameraPosition);
    eye.SetEulerAngles({kCameraPitch, 0, 0});
    // The qualifier is needed: inside HideAndSeek the plain name Camera finds the nested namespace
    // that holds CameraFollower, not the engine's component.
    eye.Add<bonko::Camera>().fieldOfView = 60;
    auto& follower = eye.Add<HideAndSeek::Camera::CameraFollower>();
    // Disabled as built, so that the camera keeps its view over the whole maze until the follower
    // is enabled.
    follower.SetEnabled(false);
    view.CameraFollower = follower;
}

void BuildModeScene(Scene& scene)
{
    Object& root = scene.Create("GameStartBehaviour");
    auto& view = root.Add<GameView>();
    // Captures outfit by value, since the loop variable is gone by the time a template is called.
    // The written return type matters too: a deduced one would drop the reference and return a
    // UnitView by value.
    for (int outfit = 0; outfit < kOutfits; ++outfit)
        view.listUnitViewTemplate.push_back([outfit](Object& unit) -> UnitView& { return BuildUnit(unit, outfit); });
    view.OutlineMaterials.push_back(OutlineMaterial());
    BuildCamera(scene, view);
    BuildPools(root, view);
    BuildHud(view);
    // Added after the view's templates, camera, pools and HUD, so that it finds them set whenever
    // it starts work.
    root.Add<GameStartBehaviour>();
    scene.Create("banner").Add<AutoShowBannerAds>();
    PlaceCheatSpot(scene);
}

}
}

namespace bonko {

void RegisterHideAndSeekScenes()
{
    Scenes::Register("Hide And Seek", HideAndSeek::BuildModeScene);
    // Levels count from 1 and include MAX_LEVEL. The number is captured by value, so each
    // registered function keeps its own level after the loop ends; a captured reference would
    // dangle.
    for (int level = 1; level <= HideAndSeek::HideAndSeekDI::MAX_LEVEL; ++level)
        Scenes::Register(HideAndSeek::kHideAndSeekLevels.SceneName(level),
                         [level](Scene& scene) { HideAndSeek::BuildLevelScene(scene, level); });
}

}
