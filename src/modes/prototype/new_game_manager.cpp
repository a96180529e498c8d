/*
 * Sells weapons 2 to 6 on the game scene, keeps the purchases in the key-value store and handles
 * pausing and leaving. A purchase goes through UnlockWeapon, which takes the coins, stores the key
 * and then has ShowUnlocked switch the lock off. On the first frame the stored keys are replayed
 * through the same ShowUnlocked, so a loaded weapon and a new one look alike. The time scale is
 * shared with whatever runs next, so each way out of the pause sets it back to 1.
 */
#include "modes/prototype/new_game_manager.h"

#include <array>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/platform/key_value_store.h"
#include "game/home/home_scene.h"
#include "modes/prototype/ad_cooldown.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/weapon_buttons.h"

namespace bonko::prototype {
namespace {

constexpr int kFirstLocked = 2;
constexpr int kLastWeapon = 6;
constexpr int kFirstAuto = 4;
constexpr float kPausedTimeScale = 0.3f;

std::string UnlockKey(int number)
{
    return NumberedKey("UnlockWeapon", number);
}

}

void NewGameManager::OnCreate()
{
    buttonBackToTalkingMode->onClick.Add(this, &NewGameManager::ButtonBackToTalkingMode_OnClick);
    buttonUnlockAllWeapon->onClick.Add(this, &NewGameManager::UnlockAllWeapon);
}

void NewGameManager::OnFirstFrame()
{
    // RatingSystem stores 1 here once five stars are chosen. The callback holds its own copy of
    // the reference and tests it again, as the prompt may be gone after the delay.
    if (KeyValueStore::GetInt("alreadyRate") != 1 && RateUs)
        CallAfter(rateUsDelay, [rate = RateUs] {
            if (rate)
                rate->SetActive(true);
        });
    for (int number = kFirstLocked; number <= kLastWeapon; ++number)
        if (KeyValueStore::Has(UnlockKey(number)))
            ShowUnlocked(number);
}

void NewGameManager::OnUpdate()
{
    CountDownAds(timeBtwAds, texttimebtwAds);
}

Ref<Object> NewGameManager::LockOf(int number) const
{
    const std::array locks{lockweapon2, lockweapon3, lockweapon4, lockweapon5, lockweapon6};
    // Has no range check of its own, so callers must keep to 2 to 6. Weapon 4 gives index 2, which
    // is lockweapon4.
    return locks[static_cast<size_t>(number - kFirstLocked)];
}

Ref<Object> NewGameManager::AutoOf(int number) const
{
    const std::array automatic{Autoweapon4, Autoweapon5, Autoweapon6};
    // Weapons 2 and 3 have no object here and give an empty reference, which ShowUnlocked skips;
    // weapon 4 gives index 0.
    return number < kFirstAuto ? Ref<Object>() : automatic[static_cast<size_t>(number - kFirstAuto)];
}

void NewGameManager::ShowUnlocked(int number)
{
    if (const Ref<Object> locked = LockOf(number)) {
        locked->SetActive(false);
        // A weapon bought here has its automatic button back, as one bought on its own lock has.
        ShowAutoControls(*locked);
    }
    if (const Ref<Object> automatic = AutoOf(number))
        automatic->SetActive(true);
}

void NewGameManager::UnlockWeapon(int number, int price)
{
    if (number < kFirstLocked || number > kLastWeapon) {
        Log::Error("No weapon {} to unlock", number);
        return;
    }
    // Payment comes before anything is stored or shown, so a refused one leaves the lock as it
    // was.
    if (!Pay(price)) {
        NotEnoughCoins(timeBtwAds, StartingTimeBtwAds, NoEnoughCoins, notenoughcoinPlayGame);
        return;
    }
    // OnFirstFrame tests whether the key exists, not which value it holds.
    KeyValueStore::SetInt(UnlockKey(number), 2);
    KeyValueStore::Flush();
    ShowCoins(CoinScore, Coins());
    if (const Ref<gameManage> manager = FindGameManage())
        manager->ShowBalance(Coins());
    ShowUnlocked(number);
}

void NewGameManager::UnlockAllWeapon()
{
    for (void (NewGameManager::*unlock)(int) :
         {&NewGameManager::UnlockWeapon2, &NewGameManager::UnlockWeapon3, &NewGameManager::UnlockWeapon4,
          &NewGameManager::UnlockWeapon5, &NewGameManager::UnlockWeapon6})
        (this->*unlock)(0);
}

void NewGameManager::Pause()
{
    PauseMenu->SetActive(true);
    // The game slows but does not stop: at 0.3, the 60 scaled seconds before the rating prompt
    // last 200 real ones.
    Time::SetTimeScale(kPausedTimeScale);
}

void NewGameManager::resume()
{
    Time::SetTimeScale(1);
    Log::Info("resume");
    PauseMenu->SetActive(false);
}

void NewGameManager::loadscene(std::string name)
{
    Time::SetTimeScale(1);
    Scenes::Load(name);
}

void NewGameManager::ButtonBackToTalkingMode_OnClick()
{
    // Left from the pause menu, the home would otherwise run slowed down.
    Time::SetTimeScale(1);
    LoadHomeScene();
}

}
