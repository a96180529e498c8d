#pragma once

#include "data/money/money_displayer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "ui/window/window.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::LazyJump {

/// Counts up the level's coins, offers to double them for an ad, then leads on or home. It only reports its buttons.
class LazyJumpWinUI : public Component {
public:
    Ref<bonko::Window> window;
    Ref<Button> buttonNextLevel, buttonBackToHome, buttonMultiCoinReward;
    Ref<Label> textReward;
    Ref<MoneyDisplayer> coinDisplayer;
    Event<> nextLevel, backToHome;
    int coinReward = 50;

    void Open();

private:
    void OnCreate() override;
    Routine Opening();
    void MultiCoinReward();
    void ShowDoubled();
};

/// Offers the level again, or home.
class LazyJumpLoseUI : public Component {
public:
    Ref<bonko::Window> window;
    Ref<Button> buttonReplayLevel, buttonBackToHome;
    Event<> replayLevel, backToHome;

    void Open();

private:
    void OnCreate() override;
    Routine Opening();
};

}
