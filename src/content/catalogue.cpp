/*
 * Fills the engine's registries: start-up hooks, then prefabs, then scenes. Hooks and scene
 * builders are passed as plain functions and not called here, whereas the prefab registrars are
 * called at once and do their own registering. Order matters for the hooks, which run as listed,
 * and for the scenes, whose first entry opens the game. Scenes are known by name, so a name used
 * to open one has to match its entry here.
 */
#include "content/catalogue.h"

#include "content/ads/ad_prefabs.h"
#include "content/ads/ads_demo_scene.h"
#include "content/boot/boot_scene.h"
#include "content/cheats/cheat_windows.h"
#include "content/home/home_scene.h"
#include "content/modes/flappy/flappy_scene.h"
#include "content/modes/green_red_light/green_red_light_scene.h"
#include "content/modes/hide_and_seek/hide_and_seek_scene.h"
#include "content/modes/lazy_jump/lazy_jump_scene.h"
#include "content/modes/prototype/char_select_scene.h"
#include "content/modes/prototype/game_scene.h"
#include "content/modes/prototype/weapon_prefabs.h"
#include "content/modes/race/race_scene.h"
#include "content/modes/tube_race/tube_race_scene.h"
#include "content/popups/home_popups.h"
#include "content/popups/input_blocker.h"
#include "content/popups/result_popups.h"
#include "content/popups/service_popups.h"
#include "content/torture/torture_scene.h"
#include "content/ui/kit_gallery.h"
#include "content/ui/ui_content.h"
#include "content/ui/widget_samples.h"
#include "engine/core/scenes.h"
#include "framework/fsm/fsm_center.h"
#include "framework/pool/pool_manager.h"
#include "game/home/home_scene.h"
#include "game/torture/torture_scene.h"
#include "modes/race/input_golden.h"
#include "reactive/vorlan_rx.h"
#include "save/save_game.h"
#include "services/config/game_config_library.h"

namespace bonko {
namespace {

// A new hook belongs after those whose work it relies on, since its place in this list is its
// place at start-up.
void RegisterStartupHooks()
{
    // In the order in which they run.
    Scenes::AddStartupHook(VorlanRx::AutoInitialize);
    Scenes::AddStartupHook(FsmCenter::AutoInit);
    Scenes::AddStartupHook(PoolManager::AutoInit);
    Scenes::AddStartupHook(SaveGame::InitializeOnLoad);
    Scenes::AddStartupHook(GameConfigLibrary::AutoInitGameConfigManager);
    Scenes::AddStartupHook(InputGolden::AutoInit);
}

void RegisterPrefabs()
{
    // One line for each folder of content.
    RegisterUiContent();
    RegisterServicePopups();
    RegisterAdPrefabs();
    RegisterInputBlocker();
    RegisterHomePopups();
    RegisterResultPopups();
    RegisterTortureContent();
    RegisterCheatWindows();
    prototype::RegisterTank();
}

void RegisterScenes()
{
    // The game starts in the first.
    Scenes::Register("Boot", BuildBootScene);
    // This name and the home scene's come from constants, so that code which opens them by the
    // same constant cannot drift from the entry.
    Scenes::Register(std::string(kTortureScene), BuildTortureScene);
    Scenes::Register(std::string(kHomeScene), BuildHomeScene);
    Scenes::Register("Race", BuildRaceScene);
    Scenes::Register("Flappy Bird", BuildFlappyScene);
    // Called rather than passed: this and the two like it below add their scenes themselves.
    RegisterLazyJumpScenes();
    RegisterTubeRaceScenes();
    Scenes::Register("Kit Gallery", BuildKitGallery);
    Scenes::Register("Widget Samples", BuildWidgetSamples);
    Scenes::Register("Ads Demo", BuildAdsDemoScene);
    Scenes::Register("Squid Game - Green Red Light", BuildGreenRedLightScene);
    RegisterHideAndSeekScenes();
    // The older prototype scenes, which nothing in the game opens.
    Scenes::Register("charSelect", BuildCharSelectScene);
    Scenes::Register("game", BuildPrototypeGameScene);
}

}

void RegisterContent()
{
    RegisterStartupHooks();
    RegisterPrefabs();
    RegisterScenes();
}

}
