#include "modes/prototype/new_game_manager.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/ad_cooldown.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/game_manage.h"
#include "ui/scenes/scene_transitioner.h"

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

void NewGameManager::ShowUnlocked(int number)
{
    if (const Ref<Object>& locked = lockweapon[static_cast<size_t>(number - kFirstLocked)])
        locked->SetActive(false);
    if (number >= kFirstAuto)
        if (const Ref<Object>& automatic = Autoweapon[static_cast<size_t>(number - kFirstAuto)])
            automatic->SetActive(true);
}

void NewGameManager::UnlockWeapon(int number, int price)
{
    if (number < kFirstLocked || number > kLastWeapon) {
        Log::Error("No weapon {} to unlock", number);
        return;
    }
    if (!Pay(price)) {
        NotEnoughCoins(timeBtwAds, StartingTimeBtwAds, NoEnoughCoins, notenoughcoinPlayGame);
        return;
    }
    KeyValueStore::SetInt(UnlockKey(number), 2);
    KeyValueStore::Flush();
    ShowCoins(CoinScore, Coins());
    if (const Ref<gameManage> manager = FindGameManage())
        manager->ShowBalance(Coins());
    ShowUnlocked(number);
}

void NewGameManager::UnlockAllWeapon()
{
    for (int number = kFirstLocked; number <= kLastWeapon; ++number)
        UnlockWeapon(number, 0);
}

void NewGameManager::Pause()
{
    PauseMenu->SetActive(true);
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
    SceneTransitioner::Default().LoadSceneAsync("Talking Mode");
}

}
