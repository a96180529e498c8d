/*
 * Builds the playing field in code and wires its components straight to one another, with the mode
 * component as the hub that holds the references. The public builder at the end runs the others in
 * order of need: player, then watcher, then runners, since the later ones are handed the earlier
 * ones. The race runs along z: the player starts at z -20, the finish stands at z 0 and the
 * watcher at z 6, beyond it. The HUD comes after the player because it writes its joystick into
 * him.
 */
#include "content/modes/green_red_light/green_red_light_scene.h"

#include "ads/policy/auto_show_banner_ads.h"
#include "content/character/doll.h"
#include "content/cheats/cheat_spot.h"
#include "content/kit/kit.h"
#include "content/modes/green_red_light/green_red_light_hud.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/gui/canvas.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/static_scenery.h"
#include "modes/green_red_light/ai_player.h"
#include "modes/green_red_light/cam_follow.h"
#include "modes/green_red_light/enem_ctr.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/player_controller.h"
#include "modes/green_red_light/sound_manager.h"
#include "modes/green_red_light/watcher_stare.h"
#include "ui/audio/audio_asset.h"

namespace bonko::SquidGame {
namespace {

constexpr int kRunners = 15;
/// Where the player stands as built; the level moves the whole field back from the line.
constexpr Vec3 kPlayerStart{0, 0, -20};
// RunnerPlace clamps to this. Its widest place is x 6.1, so the limit starts to matter only if the
// spacing or the stagger grows.
constexpr float kFieldHalfWidth = 8.4f;
constexpr Vec3 kWatcherPosition{0, 0, 6};
constexpr Vec3 kCameraOffset{0, 8.5f, -10};
constexpr float kCameraPitch = 27;
constexpr Vec3 kRunnerBox{0.9f, 2, 0.7f};
/// The track's sides, in stretches of this length from the far start to beyond the finish.
constexpr float kStretchLength = 20;
// Counting by 20 from -90 to 10 inclusive gives six stretches. Keep the span a multiple of
// kStretchLength, or the last piece falls short of kLastStretch.
constexpr float kFirstStretch = -90;
constexpr float kLastStretch = 10;
/// The countdown board in the yard, in screen units and in world units per screen unit.
constexpr Vec2 kBoardSize{520, 260};
constexpr float kBoardScale = 0.0055f;
/// On the watcher's back, between its key and its head, and clear of the finish tape from anywhere on the track.
constexpr Vec3 kBoardPosition{0, 4.0f, 3};
constexpr std::string_view kRunnerController = "animations/green_red_light/runner";

void AddRunnerBody(Object& runner, Ref<Rigidbody>& body, Ref<BoxCollider>& box)
{
    auto& rigidbody = runner.Add<Rigidbody>();
    rigidbody.useGravity = false;
    // With gravity off and the height frozen, a runner stays at the height where it was placed;
    // the frozen rotation keeps bumps from tipping it over.
    rigidbody.frozenPosition.y = true;
    rigidbody.frozenRotation = kAllAxes;
    body = rigidbody;
    // Raised by half its height, so that the box spans y 0 to 2 with its base at the runner's
    // feet.
    box = runner.Add<BoxCollider>(kRunnerBox, Vec3(0, kRunnerBox.y / 2, 0));
}

PlayerController& BuildPlayer(Scene& scene)
{
    Object& runner = scene.Create("mainPlayer");
    runner.SetPosition(kPlayerStart);
    runner.tag = "Player";
    AttachSavedBonko(runner, kFarBonkoModel);
    auto& player = runner.Add<PlayerController>();
    player.animator = AnimateDoll(runner, kRunnerController);
    AddRunnerBody(runner, player.thisRigidbody, player.boxCollider);
    return player;
}

/// Rows that stagger across the field around the player, none of them in its lane.
Vec3 RunnerPlace(int index)
{
    const int row = index / 4;
    const int column = index % 4;
    // Columns 0 and 1 lie to the left, 2 and 3 to the right, and odd rows shift right by 1.1.
    // Index 5 is row 1, column 1: -(2.2 + 2.8) + 1.1 = -3.9. The place nearest the player's lane
    // is x -1.1, which leaves 0.2 between two boxes 0.9 wide, so a shift of 1.3 or more would
    // bring a runner into his lane.
    const float x =
        (column < 2 ? -1.0f : 1.0f) * (2.2f + 2.8f * static_cast<float>(column % 2)) + (row % 2 == 0 ? 0.0f : 1.1f);
    return kPlayerStart +
           Vec3(std::clamp(x, -kFieldHalfWidth, kFieldHalfWidth), 0, 1.5f - 1.6f * static_cast<float>(row));
}

void BuildRunners(Scene& scene, GreenRedLightMode& mode, PlayerController& player, enemCtr& watcher)
{
    for (int index = 0; index < kRunners; ++index) {
        Object& runner = scene.Create(fmt::format("runner_{}", index + 1));
        runner.SetPosition(RunnerPlace(index));
        AttachDoll(runner, index);
        auto& ai = runner.Add<aiplayer>();
        ai.pc = player;
        ai.ec = watcher;
        ai.femal = index % 2 == 1;
        ai.animator = AnimateDoll(runner, kRunnerController);
        AddRunnerBody(runner, ai.rigidbody, ai.boxCollider);
        mode.listOtherPlayer.emplace_back(runner);
    }
}

enemCtr& BuildWatcher(Scene& scene, PlayerController& player)
{
    Object& toy = scene.Create("enemy");
    toy.SetPosition(kWatcherPosition);
    AttachModel(toy, *Model::Get("models/green_red_light/watcher"));
    auto& watcher = toy.Add<enemCtr>();
    watcher.pc = player;
    auto& stare = toy.Add<WatcherStare>();
    stare.watcher = watcher;
    // Found by name among the toy's descendants, so AttachModel has to come first: nothing else
    // here gives the toy any.
    stare.glare = toy.Descendant("glare");
    stare.animator = toy.Add<Animator>("animations/green_red_light/watcher");
    return watcher;
}

/// Solid, so that runners stop at it.
Object& BuildFinish(Scene& scene)
{
    Object& line = scene.Create("winLine");
    line.tag = "win";
    // Centred at z 0.3 with a depth of 0.6, the box has its near face exactly at z 0. Its width of
    // 22 reaches x ±11, past the field's ±8.4, so a runner inside the field cannot slip by beside
    // it.
    line.Add<BoxCollider>(Vec3(22, 4, 0.6f), Vec3(0, 2, 0.3f));
    return line;
}

void BuildYard(Scene& scene)
{
    Object& yard = scene.Create("yard");
    StaticScenery scenery;
    scenery.Add("models/green_red_light/yard");
    scenery.Build(yard, "yard");
    // Stretches of their own, so that those behind the camera are left undrawn.
    for (float z = kFirstStretch; z <= kLastStretch; z += kStretchLength)
        PlaceModel(yard, "models/green_red_light/track_side", {.position = {0, 0, z}});

    Object& lights = scene.Create("lighting");
    auto& air = lights.Add<Environment>();
    air.sky = {.top = Color::Hex(0x6CC8FF), .horizon = Color::Hex(0xFFF1D6), .bottom = Color::Hex(0xFFF1D6)};
    air.fog = true;
    // At kCameraOffset the camera is about 13 units from the player, so fog that begins at 28
    // leaves him clear and fades the distance.
    air.fogStart = 28;
    air.fogEnd = 120;
    Object& sun = lights.AddChild("sun");
    sun.LookAt({-0.4f, -1, 0.6f});
    sun.Add<Light>().intensity = 1;
}

camfollow& BuildCamera(Scene& scene, PlayerController& player)
{
    Object& eye = scene.Create("camera");
    eye.SetPosition(kPlayerStart + kCameraOffset);
    eye.SetEulerAngles({kCameraPitch, 0, 0});
    eye.Add<Camera>().fieldOfView = 55;
    auto& follow = eye.Add<camfollow>();
    follow.followTarget = player.object();
    follow.posOffset = kCameraOffset;
    return follow;
}

void BuildScoreboard(Scene& scene, GreenRedLightMode& mode)
{
    // In the middle, where every runner can read it: near the finish the view is so narrow that a board beside the
    // track runs off the edge of a phone's screen, and a runner may stand there through a red light.
    Object& board = scene.Create("scoreboard");
    board.SetPosition(kBoardPosition);
    board.SetLocalScale(kBoardScale);
    auto& canvas = board.Add<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.receivesTaps = false;
    RectOf(board).SetSizeDelta(kBoardSize);
    const auto panel = kit::Card(board, "panel").Fill();
    kit::Icon(panel, "clock", "clock", 150).At(kit::Left, {40, 0});
    // A second countdown label beside the HUD's textTimer, with the same starting text; a new time
    // has to be written to both.
    mode.textTimerInEnvironment = kit::Title(panel, "textTimerInEnvironment", "65", 180).At(kit::Right, {60, 0});
}

void BuildSounds(Scene& scene)
{
    auto& player = scene.Create("soundManager").Add<SoundManager>();
    const auto sound = [&](std::string name, std::string_view path, float volume = 1) {
        player.sounds.push_back({.name = std::move(name), .volume = volume, .clip = LoadSound(path)});
    };
    sound("start", "sounds/green_red_light/start");
    sound("click", "sounds/ui/click");
    sound("enem", "sounds/green_red_light/enem");
    sound("search", "sounds/green_red_light/search");
    sound("win", "sounds/ui/win");
    sound("fire1", "sounds/green_red_light/fire1");
    sound("fire2", "sounds/green_red_light/fire2");
    sound("hit1", "sounds/torture/cry_eek");
    sound("hit2", "sounds/torture/cry_oof");
}

void BuildStuffingBurst(Object& root)
{
    AttachEffect(root, "effects/felt_burst");
}

}
}

namespace bonko {

void BuildGreenRedLightScene(Scene& scene)
{
    using namespace SquidGame;
    BuildSounds(scene);
    Object& root = scene.Create("GreenRedLightMode");
    auto& mode = root.Add<GreenRedLightMode>();
    // Assigned before the calls below, which dereference mode.mainPlayer; BuildRunners needs
    // mode.enemy in the same way.
    mode.mainPlayer = BuildPlayer(scene);
    mode.enemy = BuildWatcher(scene, *mode.mainPlayer);
    BuildRunners(scene, mode, *mode.mainPlayer, *mode.enemy);
    mode.winLine = BuildFinish(scene);
    // Passes the builder itself rather than a finished object; BuildStuffingBurst fills whichever
    // root it is given.
    mode.bloodeefect = {"bloodeefect", BuildStuffingBurst};
    Object& confetti = scene.Create("wineffet");
    confetti.SetPosition({0, 0.5f, 0});
    AttachEffect(confetti, "effects/confetti");
    // Switched off as built, so that the confetti at the finish line does not show from the start;
    // mode.wineffet is the handle for turning it on.
    confetti.SetActive(false);
    mode.wineffet = confetti;
    BuildYard(scene);
    mode.cameraFollow = BuildCamera(scene, *mode.mainPlayer);
    BuildScoreboard(scene, mode);
    BuildHud(mode);
    scene.Create("banner").Add<AutoShowBannerAds>();
    PlaceCheatSpot(scene);
}

}
