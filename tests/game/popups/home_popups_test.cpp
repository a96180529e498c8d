/*
 * Plays the home's popups by touch from the buttons scene that the fixture loads, or opens them
 * directly, and checks what each leaves in the wallet, inventory, settings and scene flow. Scripts
 * passed to game.Play tap and wait as a player would, while direct calls set up balances and read
 * the results back. Balances and settings carry over from step to step within a test, so the order
 * of taps matters.
 */
#include "game/popups/home_popups_test.h"

#include "data/items/bonko_tables.h"
#include "data/items/inventory_di.h"
#include "data/records/setting_di.h"
#include "engine/platform/device.h"
#include "framework/streams/global_stream.h"
#include "game/popups/button_watch_ads_for_free_coin.h"
#include "game/popups/popup_bonko_food_shop_manager.h"
#include "game/popups/popup_select_mini_game_manager.h"
#include "game/popups/popup_setting_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko {
namespace {

TEST_F(HomePopupsTest, TheShopSellsEveryFoodAtItsPriceDownToTheLastCoin)
{
    PopupBonkoFoodShopManager::OpenWindow();
    for (const auto& food : BonkoFoodTable::Rows()) {
        SCOPED_TRACE(food->id);
        // Plus takes a difference, so this brings the wallet to one coin short whatever it held.
        // After the previous food has been bought it holds 0, and a food costing 30 then gets
        // Plus(29).
        MoneyDI::Coin().Plus(food->price - 1 - Coins());
        Tap(food->id + "/buttonBuy");
        game.Play(fmt::format("expect text {}/buttonBuy {}", food->id, food->price));
        // Waiting for the toast to go keeps it from being mistaken for the one expected at the
        // next food.
        game.Play("expect text toast \"You not enough coin\"\n until not visible toast");
        EXPECT_EQ(Coins(), food->price - 1);
        EXPECT_EQ(InventoryDI::GetAmount(food->id), 0);

        MoneyDI::Coin().Plus(1);
        Tap(food->id + "/buttonBuy");
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(InventoryDI::GetAmount(food->id), 1);
    }
}

TEST_F(HomePopupsTest, EachTileIsCountedOnceAndThenLeadsToItsGame)
{
    const std::pair<std::string, std::string> tiles[] = {
        {"FlappyBird", "Flappy Bird"},
        {"BoatRace", "Race"},
        {"SquidGame_GreenRedLight", "Squid Game - Green Red Light"},
        {"HideAndSeek", "Hide And Seek"},
        {"TubeRace", "TubeRace_Level_1"},
        {"LazyJump", "LazyJump_Level_1"},
    };
    // Both handlers below append here, so the order of entries is the order in which the click and
    // the transition were announced.
    std::vector<std::string> heard;
    Disposables listening;
    GlobalStream::GamePlay::OnClickPlayMiniGame().Subscribe([&] { heard.push_back("play"); }).AddTo(listening);
    SceneTransitioner::Event()
        .onTransitionStart.Subscribe([&](const std::string& scene) { heard.push_back(scene); })
        .AddTo(listening);

    for (const auto& [tile, scene] : tiles) {
        // An empty stand-in: only the way there matters.
        Scenes::Register(scene, [](Scene&) {});
        heard.clear();
        PopupSelectMiniGameManager::GetWindow()->window->Open();
        Tap("buttonPlay_" + tile);
        game.Play(fmt::format("until scene \"{}\" within 5", scene));
        // Comparing the whole list catches a second count as well as a missing one: {"play",
        // "Race"} passes, {"play", "play", "Race"} does not.
        EXPECT_EQ(heard, (std::vector<std::string>{"play", scene}));
    }
    // The handlers hold a reference to a local list, so they are detached before it goes out of
    // scope.
    listening.Dispose();
}

TEST_F(HomePopupsTest, SwitchesShowTheSavedSettingsAndWriteOnlyWhenTapped)
{
    // Looks the popup up at each call, since the restart further down replaces the one that was
    // found before.
    const auto isOn = [](const char* row) {
        return Scenes::FindComponent<PopupSettingManager>()
            ->object()
            .Descendant(row)
            .GetInChildren<ToggleBeautiful>()
            ->isOn;
    };
    // Set before the popup opens, so that a switch which wrote its volume merely by being shown
    // would move it away from 0.5.
    AudioManager::SetVolume(VolumeType::Music, 0.5f);
    Tap("buttonSetting");
    game.Play(fmt::format("until text textVersion {} within 1", Device::version()));
    EXPECT_TRUE(isOn("music") && isOn("effects") && isOn("haptics"));
    EXPECT_NEAR(AudioManager::GetVolume(VolumeType::Music), 0.5f, 0.01f);
    // Still absent, which reads as false.
    game.Play("expect save setting/haptic == false");

    Tap("effects/toggle");
    Tap("haptics/toggle");
    game.Restart();
    PopupSettingManager::OpenStatic();
    game.Wait(1);
    EXPECT_TRUE(isOn("music"));
    EXPECT_FALSE(isOn("effects") || isOn("haptics") || SettingDI::Haptic());
    EXPECT_EQ(AudioManager::GetVolume(VolumeType::SFX) + AudioManager::GetVolume(VolumeType::UI), 0);
}

TEST_F(HomePopupsTest, FreeCoinsNeedAFinishedAdAndThenRestInEveryScene)
{
    const std::int64_t before = Coins();
    game.Play("expect text textCoinValue 500");
    Tap("freeCoin/button");
    SkipAd();
    EXPECT_EQ(Coins(), before);

    Tap("freeCoin/button");
    FinishAd();
    EXPECT_EQ(Coins(), before + 500);
    game.Play(fmt::format("expect not visible freeCoin/button\n until text hudCoins {} within 2", before + 500));

    // The rest is kept outside the scene: after a fresh load the button stays hidden at 175
    // seconds and has to be back by 180.
    game.Play("load Buttons\n wait 175\n expect not visible freeCoin/button\n until visible freeCoin/button within 5");
}

TEST_F(HomePopupsTest, FreeCoinsArePaidWhenTheButtonHasGoneDuringTheAd)
{
    const std::int64_t before = Coins();
    Tap("freeCoin/button");
    // The button goes while its ad is still showing, so the payment can't rely on the component
    // that asked for the ad.
    Destroy(Scenes::FindComponent<ButtonWatchAdsForFreeCoin>()->object());
    FinishAd();
    EXPECT_EQ(Coins(), before + 500);
}

}
}
