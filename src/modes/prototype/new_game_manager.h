#pragma once

#include "engine/core/component.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::prototype {

/// Weapons 2 to 6 by their locks, pause, the way home and the rating prompt of the game scene.
class NewGameManager : public Component {
public:
    /// The locks of weapons 2 to 6, counted from 1 along the weapon bar.
    Ref<Object> lockweapon2;
    Ref<Object> lockweapon3;
    Ref<Object> lockweapon4;
    Ref<Object> lockweapon5;
    Ref<Object> lockweapon6;
    /// Shown as weapons 4 to 6 are unlocked.
    Ref<Object> Autoweapon4;
    Ref<Object> Autoweapon5;
    Ref<Object> Autoweapon6;
    Ref<Label> CoinScore;
    Ref<Object> NoEnoughCoins;
    Ref<Object> PauseMenu;
    Ref<Object> RateUs;
    Ref<Object> notenoughcoinPlayGame;
    float timeBtwAds = 0;
    float StartingTimeBtwAds = 120;
    Ref<Label> texttimebtwAds;
    Ref<Button> buttonBackToTalkingMode;
    Ref<Button> buttonUnlockAllWeapon;
    /// Scaled seconds before the rating prompt.
    float rateUsDelay = 60;

    void loadscene(std::string name);
    void ButtonBackToTalkingMode_OnClick();
    void UnlockWeapon2(int price) { UnlockWeapon(2, price); }
    void UnlockWeapon3(int price) { UnlockWeapon(3, price); }
    void UnlockWeapon4(int price) { UnlockWeapon(4, price); }
    void UnlockWeapon5(int price) { UnlockWeapon(5, price); }
    void UnlockWeapon6(int price) { UnlockWeapon(6, price); }
    void UnlockAllWeapon();
    void Pause();
    void resume();

    /// After the created hooks of the weapon buttons, which hide what this shows.
    int executionOrder() const override { return 10; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// Weapon `number`, 2 to 6.
    void UnlockWeapon(int number, int price);
    void ShowUnlocked(int number);
    Ref<Object> LockOf(int number) const;
    Ref<Object> AutoOf(int number) const;
};

}
