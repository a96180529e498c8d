#include "content/modes/tube_race/tube_race_scene.h"

#include "ads/policy/auto_show_banner_ads.h"
#include "content/modes/tube_race/track_mesh.h"
#include "content/modes/tube_race/track_plan.h"
#include "content/modes/tube_race/tube_race_hud.h"
#include "content/modes/tube_race/tube_race_riders.h"
#include "engine/animation/camera_rig.h"
#include "engine/core/data_file.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "engine/render/motion_blur.h"
#include "engine/render/static_scenery.h"
#include "game/levels/level_loaders.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/clear_view.h"
#include "modes/tube_race/far_skyline.h"
#include "modes/tube_race/finish.h"
#include "modes/tube_race/fogged_scenery.h"
#include "modes/tube_race/game_manager.h"
#include "modes/tube_race/ground.h"
#include "modes/tube_race/no_fly_zone.h"
#include "modes/tube_race/obstacle_control.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player_jump.h"
#include "modes/tube_race/race_camera.h"
#include "modes/tube_race/race_canvas.h"
#include "modes/tube_race/race_feedback.h"
#include "modes/tube_race/race_standings.h"
#include "modes/tube_race/result_screens.h"

namespace bonko {
namespace TubeRace {
namespace {

/// High above the landscape.
constexpr Vec3 kStart{0, 160, 0};
/// The ground lies this far below the track's lowest point, and is this thick.
constexpr float kGroundDepth = 45;
constexpr float kGroundThickness = 40;
constexpr float kPillarSpacing = 64;
/// Scenery is welded in squares this wide: few draw calls, and what is behind the camera is still skipped.
constexpr float kSceneryChunk = 200;
/// The parking slots past the line lie farther apart than the finish camera stands behind the player, so that the
/// rider parked in the slot before the player's stops behind the lens, not in a bottom corner of the picture.
constexpr float kSlotSpacing = 12;
/// Where the riders wait: the player last, in the middle.
constexpr std::array<RiderStart, 6> kGrid{{{10, 0}, {30, 0}, {24, -0.45f}, {24, 0.45f}, {17, -0.5f}, {17, 0.5f}}};
/// The opponents' cap, below the player's 50: the levels raise it towards it.
constexpr float kOpponentSpeed = 46;
constexpr Vec3 kFinishZone{40, 40, 6};
constexpr Vec3 kRampZone{12, 3, 1.5f};
constexpr int kSkylinePieces = 12;

struct Theme {
    Color skyTop, skyHorizon, ground;
    std::string groundName;
    TrackColors track;
    std::string_view landmark;
    std::string_view prop;
};

Theme ThemeOf(const Json& level)
{
    return level["theme"].AsOneOf<Theme>(
        {{"meadow",
          {Color::Hex(0x4DB8FF),
           Color::Hex(0xE8FBFF),
           Color::Hex(0x6FD37A),
           "leaf",
           {Color::Hex(0x4DB8FF), Color::Hex(0xFFF6E3), Color::Hex(0x8E6CF0), Color::Hex(0xFFFFFF, 0.35f)},
           "models/tube_race/hill",
           "models/race/tree"}},
         {"canyon",
          {Color::Hex(0xFF9A3C),
           Color::Hex(0xFFE3C2),
           Color::Hex(0xE3A869),
           "wood",
           {Color::Hex(0x1CB5B0), Color::Hex(0xFFF6E3), Color::Hex(0xFF6B6B), Color::Hex(0xFFFFFF, 0.3f)},
           "models/tube_race/mesa",
           "models/race/cone"}},
         {"candy",
          {Color::Hex(0x8E6CF0),
           Color::Hex(0xFFD9F0),
           Color::Hex(0x3DD6A3),
           "mint",
           {Color::Hex(0xA48BFF), Color::Hex(0xFFF6E3), Color::Hex(0xFF6B6B), Color::Hex(0xFFFFFF, 0.35f)},
           "models/tube_race/hill",
           "models/race/lolly"}}});
}

void BuildAir(Object& root, const Theme& theme)
{
    auto& air = root.Add<Environment>();
    air.sky.top = theme.skyTop;
    air.sky.horizon = theme.skyHorizon;
    // Below the horizon the sky is the haze that the far land fades into, so the land's edge never shows.
    air.sky.bottom = theme.skyHorizon;
    air.fog = true;
    air.fogStart = 120;
    air.fogEnd = 420;
}

/// A colour as a model's recolouring names it.
std::string HexText(Color color)
{
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// The far hills on the horizon, rising out of its haze in the land's colour. In twelve pieces, so that only those in
/// sight are drawn.
void BuildSkyline(Object& root, const Theme& theme, float groundY, Object& eye)
{
    Object& skyline = root.AddChild("skyline", {0, groundY, 0});
    skyline.Add<FarSkyline>().eye = eye;
    const Recolor colors{
        {"haze", HexText(theme.skyHorizon)}, {"far", theme.groundName + "+55"}, {"near", theme.groundName + "+35"}};
    for (int piece = 0; piece < kSkylinePieces; ++piece)
        PlaceModel(skyline, "models/tube_race/skyline",
                   {.rotation = {0, 360.0f * static_cast<float>(piece) / kSkylinePieces, 0}, .recolor = colors});
}

float LowestPoint(const SplinePath& path)
{
    float lowest = path.PointAt(0).y;
    for (float at = 0; at < path.length(); at += 10)
        lowest = std::min(lowest, path.PointAt(at, EndOfPath::Stop).y);
    return lowest;
}

Pose PoseAt(const SplinePath& path, float distance)
{
    const float yaw = EulerAngles(path.RotationAt(distance, EndOfPath::Stop)).y;
    return {path.PointAt(distance, EndOfPath::Stop), Euler(0, yaw, 0)};
}

/// The thick ground under everything, the landscape on it and the posts that hold the slide up.
void BuildLandscape(Object& root, StaticScenery& scenery, const SplinePath& path, const Theme& theme, float groundY)
{
    Object& ground = root.AddChild("Ground", {0, groundY - kGroundThickness / 2, 0});
    ground.Add<BoxCollider>(Vec3{6000, kGroundThickness, 6000});
    ground.Add<Ground>();
    PlaceModel(root, "models/tube_race/ground",
               {.position = {0, groundY, 0}, .recolor = {{"grass", theme.groundName}}});
    RandomGenerator random(static_cast<std::uint32_t>(path.length()));
    for (float at = 20; at < path.length(); at += kPillarSpacing) {
        const Pose pose = PoseAt(path, at);
        const float height = pose.position.y - kPathAboveFloor - groundY;
        scenery.Add("models/tube_race/pillar",
                    {.position = {pose.position.x, groundY, pose.position.z}, .scale = {1, height, 1}});
        // A landmark far out on one side, a prop close in on the other.
        const Vec3 across = pose.rotation * Vec3{random.Range(0, 2) == 0 ? -1.0f : 1.0f, 0, 0};
        const Vec3 far = pose.position + across * random.Range(30.0f, 90.0f);
        scenery.Add(theme.landmark, {.position = {far.x, groundY, far.z},
                                     .rotation = {0, random.Range(0.0f, 360.0f), 0},
                                     .scale = Vec3(random.Range(1.0f, 2.2f))});
        if (random.Range(0, 2) == 0) {
            const Vec3 near = pose.position - across * random.Range(14.0f, 26.0f);
            scenery.Add(theme.prop, {.position = {near.x, groundY, near.z}, .scale = Vec3(random.Range(3.0f, 5.0f))});
        }
    }
}

void BuildTriggers(Object& root, const SplinePath& path, const Json& level)
{
    for (const Json& ramp : level["ramps"].Items()) {
        const Pose pose = PoseAt(path, ramp.As<float>());
        Object& trigger = root.AddChild("ramp", pose.position + kUp * (1 - kPathAboveFloor));
        trigger.SetRotation(pose.rotation);
        trigger.Add<BoxCollider>(kRampZone).isTrigger = true;
        trigger.Add<PlayerJump>();
        PlaceModel(trigger, "models/tube_race/ramp", {.position = {0, -1, -3}});
    }
    for (const Json& obstacle : level["obstacles"].Items()) {
        const Pose pose = PoseAt(path, obstacle[0].As<float>());
        const float x = obstacle[1].As<float>() * kTubeHalfWidth * 0.7f;
        const Vec3 at = pose.position + pose.rotation * Vec3{x, 0, 0};
        Object& crate = root.AddChild("obstacle", {at.x, at.y - kPathAboveFloor + x * x / kCurvature + 0.9f, at.z});
        crate.SetRotation(pose.rotation);
        crate.Add<BoxCollider>(Vec3{1.6f});
        auto& body = crate.Add<Rigidbody>();
        body.drag = 2;
        crate.Add<ObstacleControl>();
        PlaceModel(crate, "models/tube_race/crate");
    }
}

Finish& BuildFinish(Object& root, const SplinePath& path, GameManager& manager)
{
    const float line = path.length() - kFinishLineFromEnd;
    const Pose pose = PoseAt(path, line);
    Object& zone = root.AddChild("Finish", pose.position);
    zone.tag = "Finish";
    zone.SetRotation(pose.rotation);
    zone.Add<BoxCollider>(kFinishZone).isTrigger = true;
    auto& finish = zone.Add<Finish>();
    finish.finishLineWayPoints = manager.finishLineWayPoints;
    for (int slot = 0; slot < 6; ++slot)
        finish.finishLineFinishPositions.push_back(
            root.AddChild(fmt::format("slot_{}", slot), PoseAt(path, line + 12 + kSlotSpacing * slot).position));
    PlaceModel(zone, "models/tube_race/arch", {.position = {0, -kPathAboveFloor, 0}});
    finish.finishParticle = PlaceEffect(zone, "finishParticle", "effects/confetti", {0, 8, 0});
    // No one is thrown off the wall on the run-in to the line.
    const float noFlyFrom = path.length() - kFinishRunLength + 10;
    const Pose middle = PoseAt(path, (noFlyFrom + path.length()) / 2);
    Object& noFly = root.AddChild("noFlyZone", middle.position);
    noFly.SetRotation(middle.rotation);
    noFly.Add<BoxCollider>(Vec3{30, 30, path.length() - noFlyFrom}).isTrigger = true;
    noFly.Add<NoFlyManager>();
    return finish;
}

/// The panel starts inactive, so it is reached through the canvas that holds it.
void OpenGameOver(GameState outcome)
{
    if (const Ref<GameCanvasControl> canvas = GameCanvasControl::Instance(); canvas && canvas->gameOverPanelControl)
        canvas->gameOverPanelControl->EnablePanel(outcome);
}

RaceCamera& BuildCamera(Scene& scene, PathFollower& player)
{
    Object& eye = scene.Create("camera");
    auto& camera = eye.Add<Camera>();
    auto& rig = eye.Add<CameraRig>();
    rig.follow = player.object();
    rig.body.followOffset = CameraManagement::kOnTrackOffset;
    rig.body.frame = CameraRig::Frame::Yaw;
    rig.body.damping = {0.15f, 0.25f, 0.1f};
    rig.body.yawDamping = 0.35f;
    rig.lookAt = player.CameraLookAt;
    // The target rides the path, which runs this far above the floor of the tube where the body sits.
    rig.lookOffset = {0, -1, 8};
    auto& director = eye.Add<RaceCamera>();
    director.rig = rig;
    director.camera = camera;
    director.motionBlurEffect = eye.Add<MotionBlur>();
    director.player = player;
    return director;
}

/// The player and the five opponents on the grid, the player's first, with what the race's screen follows.
RaceHudParts BuildRiders(Scene& scene, SplinePath& path, Finish& finish, float opponentSpeed)
{
    const auto impact = LoadSound("sounds/tube_race/bump");
    PathFollower& player = BuildPlayerRider(scene.Create("player"), path, kGrid[0], impact);
    RaceHudParts parts{.vehicles = {player}, .player = player, .steering = player.playerControl, .finish = finish};
    for (int i = 1; i < 6; ++i) {
        AIPathFollower& opponent = BuildOpponentRider(scene.Create(fmt::format("opponent_{}", i)), path,
                                                      kGrid[static_cast<size_t>(i)], i - 1, player, impact);
        opponent.motion.MaxSpeed = opponentSpeed;
        parts.vehicles.push_back(Ref<PathFollowerBase>(&opponent));
    }
    return parts;
}

/// What the camera keeps clear and fogs: the opponents' bodies, the skyline and the still scenery.
void BuildViews(Object& race, const Theme& theme, float groundLevel, RaceCamera& director, const RaceHudParts& parts,
                Object& still)
{
    auto& clearView = director.object().Add<ClearView>();
    clearView.eye = director.object();
    for (size_t i = 1; i < parts.vehicles.size(); ++i)
        clearView.bodies.push_back(parts.vehicles[i]->Car);
    BuildSkyline(race, theme, groundLevel, director.object());
    auto& fogged = race.Add<FoggedScenery>();
    fogged.eye = director.object();
    fogged.scenery = still;
}

/// The two ways a race ends for the player: over the line, or wrecked on the ground.
void WireEndings(Object& race, Finish& finish, PathFollower& player, GameCanvasControl& canvas)
{
    finish.onPlayerFinished = [board = canvas.object().Get<RaceManager>()](int) {
        // The board keeps the places as they were when the player crossed.
        if (board)
            board->canSort = false;
        HapticManager::Instance().PlayHaptic(HapticType::Success);
        OpenGameOver(GameState::LevelCompleted);
    };
    race.Descendant("Ground").Get<Ground>()->onWreck = [vehicle = Ref<PathFollower>(&player), car = player.Car] {
        if (vehicle)
            vehicle->ShakeCamera(2.5f, 0.5f);
        if (car)
            if (const Ref<Object> burst = car->FindDescendant("dead"))
                burst->Get<ParticleSystem>()->Play();
        OpenGameOver(GameState::LevelFailed);
        HapticManager::Instance().PlayHaptic(HapticType::Failure);
    };
    PlaceEffect(*player.Car, "dead", "effects/felt_burst", {0, 1, 0});
}

void BuildLevelScene(Scene& scene, int number)
{
    const Json level = DataFile::Read(fmt::format("levels/tube_race/{:02}", number));
    level.AllowOnly({"note", "theme", "opponentSpeed", "segments", "ramps", "obstacles"});
    const Theme theme = ThemeOf(level);
    const TrackPlan plan = PlanTrack(level["segments"], kStart);
    BuildAir(scene.Create("air"), theme);

    Object& race = scene.Create("GameManager");
    auto& manager = race.Add<GameManager>();
    Object& piece = race.AddChild("track");
    auto& points = piece.Add<WayPoints>();
    for (const Vec3 point : plan.points)
        points.waypoints.push_back(piece.AddChild("waypoint", point));
    manager.Paths = {piece};
    for (const Vec3 point : plan.finishPoints)
        manager.finishLineWayPoints.push_back(race.AddChild("finishWaypoint", point));
    auto& path = race.AddChild("path").Add<SplinePath>();
    manager.path = path;
    manager.ConstructLine();

    StaticScenery scenery(kSceneryChunk);
    BuildTrack(race, scenery, path, theme.track);
    const float groundLevel = LowestPoint(path) - kGroundDepth;
    BuildLandscape(race, scenery, path, theme, groundLevel);
    Object& still = scenery.Build(race, "scenery");
    BuildTriggers(race, path, level);
    Finish& finish = BuildFinish(race, path, manager);

    const RaceHudParts parts = BuildRiders(scene, path, finish, level["opponentSpeed"].Or(kOpponentSpeed));
    PathFollower& player = *parts.player;
    RaceCamera& director = BuildCamera(scene, player);
    manager.cameraManagement = director;
    BuildViews(race, theme, groundLevel, director, parts, still);

    auto& canvas = BuildRaceCanvas(scene.Create("GameCanvas"), parts);
    canvas.bgMusic = LoadSound("sounds/tube_race/tune");
    WireEndings(race, finish, player, canvas);
    scene.Create("banner").Add<AutoShowBannerAds>();
}

}
}

void RegisterTubeRaceScenes()
{
    for (int level = 1; level <= kTubeRaceLevels.count; ++level)
        Scenes::Register(kTubeRaceLevels.SceneName(level),
                         [level](Scene& scene) { TubeRace::BuildLevelScene(scene, level); });
}

}
