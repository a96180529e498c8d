#pragma once

#include "data/money/money_di.h"
#include "data/money/money_displayer.h"
#include "engine/gui/controls/button.h"

namespace bonko::inline MoneyDisplayerSystem::Demo {

/// A demo: a click pays some coins and flies them from the button to the counter.
class TestMoneyDisplayer : public Component {
public:
    Ref<Button> button;
    Ref<MoneyDisplayer> coinDisplayer;

private:
    static constexpr int kCoins = 50;

    void OnCreate() override { button->onClick.Add(this, &TestMoneyDisplayer::Pay); }

    void Pay()
    {
        MoneyDI::Coin().Plus(kCoins);
        coinDisplayer->ShowPlusEffect(button->object());
    }
};

}
