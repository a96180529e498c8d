#pragma once

#include "data/money/money_displayer.h"

namespace bonko {

class Button;
class Label;

/// Pays coins for a rewarded ad, then hides its button for a while. All such buttons rest together, until the app
/// closes. It must not sit on the button's own object, or nothing would be left running to show that again.
class ButtonWatchAdsForFreeCoin : public Component {
public:
    int coinValue = 500;
    /// In real time.
    int restSeconds = 180;
    Ref<Button> button;
    Ref<Label> textCoinValue;
    /// Optional: the counter that the coins fly to.
    Ref<MoneyDisplayer> coinDisplayer;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override { ShowButtonIfReady(); }

    bool IsReady() const;
    void ShowButtonIfReady();
    void WatchAd();
    void ShowCollected();
};

}
