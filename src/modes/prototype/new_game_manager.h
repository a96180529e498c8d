#pragma once

#include <array>

#include "engine/core/component.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::prototype {

/// Weapons 2 to 6 by their locks, pause, the way home and the rating prompt of the game scene.
class NewGameManager : public Component {
public:
    /// For weapons 2 to 6, from index 0.
    std::array<Ref<Object>, 5> lockweapon;
    /// For weapons 4 to 6.
    std::array<Ref<Object>, 3> Autoweapon;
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
    /// Weapon `number`, 2 to 6.
    void UnlockWeapon(int number, int price);
    void UnlockAllWeapon();
    void Pause();
    void resume();

    /// After the created hooks of the weapon buttons, which hide what this shows.
    int executionOrder() const override { return 10; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void ShowUnlocked(int number);
};

}
