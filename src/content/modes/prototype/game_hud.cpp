/*
 * Builds the game scene's screen interface on two layers, the HUD itself and a popup layer for
 * notices, and ties it to the components that run the play. The builders make kit widgets, store
 * references to them in fields of the game, manager and coin components, and send taps back to
 * those components through OnTap. The weapon bar is sized by game.atkObj and draws from
 * game.wqImage, so both lists must be filled before BuildGameHud runs. The gift clock takes its
 * prize panel from game.fillPowerreward, so it has to be built after the panels.
 */
#include "content/modes/prototype/game_hud.h"

#include "content/kit/kit.h"
#include "content/modes/prototype/panels.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/gui/image.h"
#include "modes/prototype/count_down.h"
#include "modes/prototype/free_coin.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/new_game_manager.h"
#include "modes/prototype/rating.h"
#include "modes/prototype/sound_resources.h"
#include "modes/prototype/tags.h"
#include "modes/prototype/weapon_buttons.h"

namespace bonko::prototype {
namespace {

constexpr float kCellWidth = 140;
constexpr float kCellHeight = 300;
// The last weapon number, counting from 0. The price and selector tables hold six entries, 0 to 5,
// so neither may be indexed with it.
constexpr int kTankCaller = 6;
/// By weapon number; the ball is free and the tank is never locked.
constexpr std::array kUnlockPrices{0, 100, 150, 200, 300, 400};
// Used both for the text on the claim button and for the sum paid out, so the two cannot drift
// apart.
constexpr int kPowerReward = 200;
constexpr int kGiftSeconds = 45;
constexpr std::string_view kClaimSound = "sounds/torture/coin";
constexpr float kAutoSeconds = 10;
constexpr std::string_view kCoinCounterController = "animations/prototype/coin_counter";

// Marks a button with its tag and weapon number and gives it the common automatic time. The
// component comes back by reference so that a caller can add to it, as BuildUnlock does with the
// price.
btncontrol& Controls(const kit::ButtonView& button, int weapon, std::string_view tag)
{
    button.object().tag = std::string(tag);
    auto& control = button.object().Add<btncontrol>();
    control.atkObjNum = weapon;
    control.autoFireCD = kAutoSeconds;
    return control;
}

/// The manager's locks and automatic buttons go by weapon counted from 1.
Ref<Object>* LockOf(NewGameManager& manager, int weapon)
{
    // Weapon 1, the knife, maps to index 0, which is lockweapon2. The ball at 0 and the tank
    // caller at 6 fall outside the range and give nullptr. The array is local, but it holds the
    // addresses of the manager's own fields, so the result stays valid as long as the manager
    // does.
    const std::array locks{&manager.lockweapon2, &manager.lockweapon3, &manager.lockweapon4, &manager.lockweapon5,
                           &manager.lockweapon6};
    return weapon >= 1 && weapon <= 5 ? locks[static_cast<size_t>(weapon - 1)] : nullptr;
}

/// The fire gun, the sixth, has no automatic place, so its automatic button stays out of the manager's reach.
Ref<Object>* AutoOf(NewGameManager& manager, int weapon)
{
    // Weapon 3 gives Autoweapon4 and weapon 4 gives Autoweapon5. Every other number gives nullptr,
    // which callers must check before they assign.
    const std::array automatic{&manager.Autoweapon4, &manager.Autoweapon5};
    return weapon == 3 || weapon == 4 ? automatic[static_cast<size_t>(weapon - 3)] : nullptr;
}

// Takes the same width and top place as the choose button, so a locked weapon's button is covered.
// The weapon must be 1 to 5 here: the price table is indexed without a check.
void BuildUnlock(Object& cell, int weapon, NewGameManager& manager)
{
    const auto unlock = kit::Button(cell, "btnUnlock", "", kit::Tone::Grape).Size(kCellWidth).At(kit::Top);
    Controls(unlock, weapon, "").unlockPiece = kUnlockPrices[static_cast<size_t>(weapon)];
    kit::Icon(unlock.content(), "lock", "lock", 60).At(kit::Top, {0, 12});
    kit::Title(unlock.content(), "piece", "0", 44).At(kit::Bottom, {0, 14});
    if (Ref<Object>* lock = LockOf(manager, weapon))
        *lock = unlock;
}

/// By weapon number; the tank caller is chosen by its number alone.
constexpr std::array kSelectWeapon{&gameManage::selectweaponbeachball, &gameManage::SelectWeaponknife,
                                   &gameManage::SelectWeaponUmbrealla, &gameManage::SelectWeaponlaserGun,
                                   &gameManage::SelectWeaponBazoka,    &gameManage::SelectWeaponfiregun};

// Builds one column of the bar and stops early where a weapon needs less. The tank caller gets
// just the choose button, the ball gets everything but a lock, and weapons 1 to 5 get the whole
// set.
void BuildCell(Object& bar, int weapon, gameManage& game, NewGameManager& manager)
{
    const auto cell = kit::Box(bar, fmt::format("weapon_{}", weapon)).Size(kCellWidth, kCellHeight);
    const auto choose = kit::IconButton(cell, "btnAtkObj", "", kit::Tone::Cream).Size(kCellWidth).At(kit::Top);
    // The loop counts game.atkObj, not this list, so a weapon added to WeaponTemplates needs its
    // icon in WeaponIcons at the same position.
    choose.icon()->sprite = game.wqImage[static_cast<size_t>(weapon)];
    Controls(choose, weapon, kWeaponButtonTag);
    // For the tank caller 6 < 6 is false, so it gets no tap handler here. The selector is copied
    // into the handler, because it is looked up anew for each cell.
    if (weapon < static_cast<int>(kSelectWeapon.size()))
        OnTap(choose, game, [&game, select = kSelectWeapon[static_cast<size_t>(weapon)]] { (game.*select)(); });
    if (weapon == kTankCaller)
        return;
    // Starts 150 below the top of the cell and is 100 high, so it ends at 250. The time label
    // follows at 256, still inside the cell's 300.
    const auto automatic =
        kit::Button(cell, "btnAutoFire", "Auto", kit::Tone::Sun).Size(kCellWidth, 100).At(kit::Top, {0, 150});
    Controls(automatic, weapon, kAutoFireButtonTag);
    if (Ref<Object>* slot = AutoOf(manager, weapon))
        *slot = automatic;
    kit::Title(cell, "timeText", "0:0", 40).At(kit::Top, {0, 256});
    if (weapon > 0)
        BuildUnlock(cell, weapon, manager);
}

void BuildWeaponBar(Object& hud, gameManage& game, NewGameManager& manager)
{
    const auto bar = kit::Row(hud, "weaponBar", 8).At(kit::Bottom, {0, kit::kBannerHeight + 10});
    // The number of cells follows the weapon list, so an empty list gives an empty bar and a
    // longer one needs no change here.
    for (int weapon = 0; weapon < static_cast<int>(game.atkObj.size()); ++weapon)
        BuildCell(bar, weapon, game, manager);
}

void BuildPowerBar(Object& hud, gameManage& game)
{
    const auto bar = kit::Picture(hud, "power", "kit/bar_track").Size(420, 56).At(kit::TopLeft, {kit::kMargin, 160});
    // The inset of 6 on each side leaves 408 by 44 of the 420 by 56 track, so the track shows as a
    // rim around the fill.
    const auto fill = kit::Picture(bar, "FillPower", "kit/bar_fill").Fill(6).Tint(kit::ColorOf(kit::Tone::Coral));
    fill->SetFillAmount(0);
    game.FillPower = fill;
    kit::Icon(bar, "star", "star", 80).At(kit::Right, {-40, 0});
}

void BuildRateUs(Object& notices, NewGameManager& manager)
{
    const auto prompt = Notice(notices, "RateUs", "Having fun?", "");
    auto& rating = prompt.object().Add<RatingSystem>();
    rating.rateus = prompt;
    const auto stars = kit::Row(prompt.Part("panel"), "stars", 8).At(kit::Center, {0, -20});
    for (int star = 1; star <= 5; ++star) {
        const auto button = kit::Pressable(stars, fmt::format("buttonStar{}", star)).Size(kit::kTapSize);
        // Pushed in the order of the loop, so the icon for a rating of n is stars[n - 1].
        rating.stars.push_back(kit::Icon(button.content(), "star", "star", 110).At(kit::Center));
        // The star number is captured by value. The loop variable is gone by the time of a tap,
        // while the rating component owns the handler and so outlives it.
        OnTap(button, rating, [&rating, star] { rating.setRating(star); });
    }
    manager.RateUs = prompt;
}

/// The seconds to the next gift, which is the power bar's prize.
void BuildGiftClock(Object& hud, gameManage& game)
{
    const auto gift = kit::Counter(hud, "gift", "clock").Size(220, 76).At(kit::TopLeft, {kit::kMargin, 240});
    auto& clock = gift.object().Add<CountDown>();
    // Not at the same moment as the rating prompt.
    clock.timeLeft = kGiftSeconds;
    clock.countdown = gift.label();
    clock.Reward = game.fillPowerreward;
}

void BuildPanels(Object& notices, gameManage& game, NewGameManager& manager)
{
    // Play goes on around it. Off to the right, it leaves the gift clock in sight.
    const auto reward = kit::Panel(notices, "fillPowerreward").Size(720, 300).At(kit::TopRight, {48, 300});
    kit::Ribbon(reward, "title", "Power full!").At(kit::Top, {0, -60});
    // The view is local to this function, so the handler keeps a Ref of its own to the panel that
    // it passes on.
    OnTap(kit::RoundButton(reward, "buttonClose", "close", kit::Tone::Coral).At(kit::TopRight, {-30, -30}), game,
          [&game, panel = Ref<Object>(reward)] { game.closethis(*panel); });
    // Hidden before its buttons exist. They are added under the panel below, so they appear and
    // vanish with it.
    game.fillPowerreward = reward.Hidden();
    const auto choices = kit::Row(reward, "choices", 24).At(kit::Bottom, {0, 50});
    // Sits on the game's object rather than on the panel, so hiding the panel does not take the
    // sound's component with it. It shares its object with the owner of the handler that refers to
    // it.
    auto& chime = game.object().Add<soundResources>();
    OnTap(kit::Button(choices, "buttonClaim", fmt::format("+{}", kPowerReward), kit::Tone::Mint, "coin").Size(300, 130),
          game, [&game, &chime] {
              game.addrewardx1(kPowerReward);
              chime.play(kClaimSound);
          });
    OnTap(kit::AdButton(choices, "buttonDouble", "x2").Size(260, 130), game, [&game] { game.addrewardx2(); });

    const auto unlocked = Notice(notices, "getAtkObjUI", "New weapon!", "");
    kit::Icon(unlocked.Part("panel"), "Image", "weapon_1", 180).At(kit::Center, {0, -20});
    game.getAtkObjUI = unlocked;

    manager.NoEnoughCoins = Notice(notices, "NoEnoughCoins", "Not enough coins", "Take free coins at the top.");
    const auto playMore = Notice(notices, "notenoughcoinPlayGame", "Not enough coins", "Hit him to earn more coins!");
    manager.notenoughcoinPlayGame = playMore;
    manager.texttimebtwAds = kit::Body(playMore.Part("panel"), "texttimebtwAds", "").At(kit::Bottom, {0, 40});
    BuildRateUs(notices, manager);
}

// Resume and Wardrobe get their handlers here. The other two buttons are handed to the manager as
// references, and what they do has to be attached through those fields.
void BuildPauseMenu(Object& notices, NewGameManager& manager)
{
    const auto pause = kit::Box(notices, "PauseMenu").Fill();
    // A negative inset carries the shade 400 past each edge of the box, so that no bright border
    // is left around it.
    kit::Backdrop(pause).Fill(-400);
    const auto panel = kit::Panel(pause, "panel").Size(760, 880).At(kit::Center);
    kit::Ribbon(panel, "title", "Paused").At(kit::Top, {0, -60});
    const auto column = kit::Column(panel, "column", 30).At(kit::Center, {0, -20});
    OnTap(kit::Button(column, "buttonResume", "Resume", kit::Tone::Mint, "play").Size(520, 140), manager,
          [&manager] { manager.resume(); });
    OnTap(kit::Button(column, "buttonCharSelect", "Wardrobe", kit::Tone::Sky, "shop").Size(520, 140), manager,
          [&manager] { manager.loadscene("charSelect"); });
    manager.buttonUnlockAllWeapon =
        kit::Button(column, "buttonUnlockAllWeapon", "Unlock all", kit::Tone::Sun, "lock").Size(520, 140);
    manager.buttonBackToTalkingMode =
        kit::Button(column, "buttonBackToTalkingMode", "Home", kit::Tone::Coral, "home").Size(520, 140);
    manager.PauseMenu = pause.Hidden();
}

}

void BuildGameHud(Scene& scene, gameManage& game, NewGameManager& manager, freeCoin& coins)
{
    const auto hud = kit::Hud(scene.Create("hud"));
    // Game and manager share one label, so a balance written by either shows in the same counter.
    // It must be set before coins.coinText copies it below.
    game.coinText = manager.CoinScore = BalanceCounter(hud);
    // The animator goes on the counter that holds the label, so that the whole counter moves and
    // not the number alone.
    game.coinText->object().parent()->Add<Animator>(kCoinCounterController);
    const auto free =
        kit::Button(hud, "buttonFreeCoin", "+100", kit::Tone::Sun, "coins").Size(250, 120).At(kit::TopLeft, {370, 32});
    // The coin component works on lists, and this scene gives each of them a single entry.
    coins.freeCoinBtn = {free};
    coins.freeCoinText = {free.label()};
    coins.coinText = {game.coinText};
    BuildPowerBar(hud, game);
    OnTap(kit::IconButton(hud, "buttonPause", "pause").At(kit::TopRight, {kit::kMargin, 28}), manager,
          [&manager] { manager.Pause(); });
    OnTap(kit::IconButton(hud, "btnCharSelect", "shop").At(kit::TopRight, {kit::kMargin + 170, 28}), manager,
          [&manager] { manager.loadscene("charSelect"); });
    // The weapon bar begins 10 above the banner and its cells are 300 high, so it ends at 310. At
    // 330 the hint clears it by 20.
    kit::Title(hud, "hint", "Touch the ground, drag, let go!", 52).At(kit::Bottom, {0, kit::kBannerHeight + 330});
    BuildWeaponBar(hud, game, manager);

    const auto notices = kit::Hud(scene.Create("notices"), kit::Layer::Popup);
    BuildPanels(notices, game, manager);
    BuildGiftClock(hud, game);
    BuildPauseMenu(notices, manager);
}

}
