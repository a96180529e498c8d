/*
 * Registers one scene per level number and, when such a scene is loaded, builds it from that
 * level's JSON file. BuildLevelScene sets up the camera first, because the distance that its
 * framing settles on also decides where the fog begins. The house, goal and props follow, then the
 * character, the sounds, and the manager with its HUD. Children that later steps look up by name
 * or index must exist by then, so the order inside the builders matters too.
 */
#include "content/modes/lazy_jump/lazy_jump_scene.h"

#include "ads/policy/auto_show_banner_ads.h"
#include "content/character/doll.h"
#include "content/character/ragdoll.h"
#include "content/modes/lazy_jump/lazy_jump_hud.h"
#include "content/modes/lazy_jump/lazy_jump_props.h"
#include "content/modes/lazy_jump/level_files.h"
#include "content/modes/lazy_jump/level_framing.h"
#include "content/modes/lazy_jump/phone_width_lens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data_file.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "game/levels/level_loaders.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/camera_follow.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/player.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_manager.h"

namespace bonko {
namespace LazyJump {
namespace {

// Vertical, in degrees, on a 9:16 screen. FrameFrom and PhoneWidthLens must both get this value,
// or the distance is worked out for another lens than the one that draws.
constexpr float kFieldOfView = 55;
constexpr std::string_view kRiderModel = "models/lazy_jump/bonko_rider";
constexpr float kBoundDepth = 4;
constexpr float kFogBehind = 4;
constexpr float kFogDepth = 35;
/// The sounds that the props and the launcher ask for by name.
constexpr std::array kClipNames{"Click", "Jump", "SawCut", "Wall", "Stick", "WinParticle"};

// The horizon colour also fills the sky below the horizon, so a theme needs just two colours.
struct Theme {
    Color skyTop, skyHorizon;
    std::string_view backdrop;
};

Theme ThemeOf(const Json& level)
{
    return level["theme"].AsOneOf<Theme>(
        {{"bedroom", {Color::Hex(0x8E6CF0), Color::Hex(0xFFD9A8), "models/lazy_jump/house_bedroom"}},
         {"kitchen", {Color::Hex(0x4DB8FF), Color::Hex(0xFFF6E3), "models/lazy_jump/house_kitchen"}},
         {"bathroom", {Color::Hex(0x1CB5B0), Color::Hex(0xE8FBFF), "models/lazy_jump/house_bathroom"}},
         {"playroom", {Color::Hex(0xFF9EC7), Color::Hex(0xFFF6E3), "models/lazy_jump/house_playroom"}},
         {"garden", {Color::Hex(0x4DB8FF), Color::Hex(0xDFF7C8), "models/lazy_jump/garden"}}});
}

/// The fog starts behind the house, however far back the camera stands.
void BuildAir(Object& root, const Theme& theme, float viewDistance)
{
    // He moves in the plane z = 0, viewDistance from the camera. At a distance of 20 the fog runs
    // from 24 to 59, so it never tints him or the props in his plane.
    auto& air = root.Add<Environment>();
    air.sky.top = theme.skyTop;
    air.sky.horizon = theme.skyHorizon;
    air.sky.bottom = theme.skyHorizon;
    air.sky.fixedToScreen = true;
    air.fog = true;
    air.fogStart = viewDistance + kFogBehind;
    air.fogEnd = viewDistance + kFogBehind + kFogDepth;
}

Player& BuildCharacter(Object& root, const Json& level)
{
    root.SetPosition({level["character"].As<Vec2>(), 0});
    // He faces the camera with no turn of his own, so that the skateboard, which sets every part's world rotation
    // straight, stands him up the same way round.
    AttachSavedBonko(root, kRiderModel);
    // MinusZ is the side that the camera stands on, and it must agree with the unturned model. The
    // ragdoll goes on after the model, whose body it needs.
    AddRagdoll(root, RagdollStyle::Loose, "Player", DollFacing::MinusZ);
    // The football sits in the second child of either forearm.
    for (const char* name : {"hand_2_L", "hand_2_R"}) {
        // Pads a hand to two children so that index 1 exists: a bare hand gets a mitten and a
        // grip, a hand with one child gets just the grip, and a fuller one stays as it is.
        Object& hand = root.Descendant(name);
        while (hand.childCount() < 2)
            hand.AddChild(hand.childCount() == 0 ? "mitten" : "grip", {0, -0.2f, 0});
    }
    auto& player = root.Add<Player>();
    player.force = level["force"].Or(140.0f);
    Object& puff = root.AddChild("JumpParticle", {0, -0.4f, 0});
    player.JumpParticle = AttachEffect(puff, "effects/puff", false);
    // Comes after the padding above, when both hands have their children.
    if (level["extinguisher"].Or(false))
        GiveExtinguisher(root);
    return player;
}

struct Eye {
    Ref<Camera> camera;
    Framing framing;
};

// CameraFollow is added before the framing is worked out, because its own rotateX is the pitch
// that FrameFrom reckons with. The camera's real tilt is set from the same field, so the two
// cannot drift apart.
Eye BuildCamera(Scene& scene, const Json& level)
{
    const Vec2 start = level["character"].As<Vec2>();
    Object& eye = scene.Create("camera");
    auto& follow = eye.Add<CameraFollow>();
    const Json view = level["camera"];
    const LobbyEdges lobby = LobbyEdgesOf(level);
    const Framing framing = FrameFrom(start, PuzzleBounds(level), GoalReachOf(level),
                                      {.fieldOfView = kFieldOfView,
                                       .pitch = follow.rotateX,
                                       .aspect = Screen::width() / Screen::height(),
                                       .lobbyBottom = lobby.bottom,
                                       .lobbyTop = lobby.top},
                                      view["distance"].Or(0.0f));
    // The level's distance has already gone through FrameFrom, which may move the camera farther
    // back to show the goal. The level's height and smoothness are taken as they are.
    follow.distance = framing.distance;
    follow.height = view["height"].Or(framing.height);
    follow.smoothness = view["smoothness"].Or(0.35f);
    eye.SetPosition({start.x, start.y + follow.height, -follow.distance});
    eye.SetEulerAngles({follow.rotateX, 0, 0});
    auto& camera = eye.Add<Camera>();
    // Holds while the lobby shows; LobbyClosing sets it back to zero.
    camera.lensShift.y = framing.lobbyShift;
    // The lens requires a Camera on its own object, so it is added after the Camera.
    eye.Add<PhoneWidthLens>().fieldOfView = kFieldOfView;
    return {camera, framing};
}

void BuildSounds(Object& root)
{
    auto& player = root.Add<AudioManager>();
    auto& source = root.Add<AudioSource>();
    player.audioSource = source;
    // Clips are appended in the order of kClipNames, so a clip's index in audioClips is its index
    // there. One source plays for the whole list, and the mixer group set in the last pass is the
    // one it keeps.
    for (const char* name : kClipNames) {
        const std::shared_ptr<AudioAsset> sound = LoadSound(fmt::format("sounds/lazy_jump/{}", name));
        player.audioClips.push_back(sound->audioClip);
        source.SetMixerGroup(bonko::AudioManager::GetAudioMixerGroup(*sound));
    }
}

/// The house's floor, sides and roof hold him in, whatever the level adds; the backdrop draws them.
void BuildBounds(Object& level)
{
    struct Side {
        Vec2 at, size;
    };
    // Centres and full sizes. The floor's top is at -0.5 + 0.5 = 0, the left wall's inner face at
    // -6.9 + 0.45 = -6.45 and the roof's underside at 15.4 - 0.45 = 14.95, close to the house's
    // inside that PuzzleBounds clamps to. The walls run from -1 to 16, past floor and roof, so the
    // corners have no gaps.
    constexpr std::array<Side, 4> kSides{
        {{{0, -0.5f}, {16, 1}}, {{-6.9f, 7.5f}, {0.9f, 17}}, {{6.9f, 7.5f}, {0.9f, 17}}, {{0, 15.4f}, {16, 0.9f}}}};
    for (const Side& side : kSides)
        level.AddChild("bound", {side.at, 0}).Add<BoxCollider>(Vec3(side.size, kBoundDepth));
}

void BuildLevel(Scene& scene, const Json& level, float viewDistance)
{
    const Theme theme = ThemeOf(level);
    BuildAir(scene.Create("air"), theme, viewDistance);
    Object& house = scene.Create("house");
    PlaceModel(house, theme.backdrop);
    Object& props = scene.Create("level");
    BuildBounds(props);
    PlaceGoal(props, level["goal"]);
    for (const Json& prop : level["props"].Items())
        PlaceProp(props, prop);
}

void BuildLevelScene(Scene& scene, int number)
{
    const Json level = DataFile::Read(LevelFilePath(number));
    // Optional keys fall back to a default when absent, so a misspelt one would otherwise go
    // unnoticed. A new key must be added to this list as well as to the code that reads it.
    level.AllowOnly({"note", "theme", "character", "force", "camera", "extinguisher", "goal", "props"});
    const Eye eye = BuildCamera(scene, level);
    BuildLevel(scene, level, eye.framing.distance);
    BuildCharacter(scene.Create("character"), level);
    BuildSounds(scene.Create("AudioManager"));

    auto& manager = scene.Create("GameManager").Add<GameManager>();
    manager.bgMusic = LoadSound("sounds/lazy_jump/tune");
    manager.winSfx = LoadSound("sounds/ui/win");
    manager.loseSfx = LoadSound("sounds/ui/lose");
    BuildHud(manager, level, *eye.camera);
    scene.Create("banner").Add<AutoShowBannerAds>();
}

}
}

void RegisterLazyJumpScenes()
{
    // The number is captured by value, because the builder runs long after this loop has ended.
    // The level file is not read until then.
    for (int level = 1; level <= kLazyJumpLevels.count; ++level)
        Scenes::Register(kLazyJumpLevels.SceneName(level),
                         [level](Scene& scene) { LazyJump::BuildLevelScene(scene, level); });
}

}
