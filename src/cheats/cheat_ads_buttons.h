#pragma once

#include "cheats/button_cheat_base.h"

// The developer menu's buttons for the ad networks. Without an ads manager they log so and do nothing.
namespace bonko::inline CheatSystem {

/// Turns the fake ad network on and off.
class ButtonCheat_ChangeAdsFakeActiveMode : public ButtonCheatLabeled {
protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

/// Makes the fake ads finish at once, without being seen, or show again.
class ButtonCheat_ChangeAdsFakeShowMode : public ButtonCheatLabeled {
protected:
    void Button_OnClick() override;
    std::string Caption() const override;
};

class ButtonCheat_HideAllBanner : public ButtonCheatBase {
protected:
    void Button_OnClick() override;
};

class ButtonCheat_HideAllMRec : public ButtonCheatBase {
protected:
    void Button_OnClick() override;
};

/// Shows an interstitial and logs how that ended.
class ButtonCheat_ShowInter : public ButtonCheatBase {
protected:
    void Button_OnClick() override;
};

/// Shows a rewarded ad and logs how that ended.
class ButtonCheat_ShowRewarded : public ButtonCheatBase {
protected:
    void Button_OnClick() override;
};

/// Opens the mediation network's own debugging screen.
class ButtonShowAppLovinMediation : public Component {
public:
    Ref<Button> button;

private:
    void OnCreate() override;
};

}
