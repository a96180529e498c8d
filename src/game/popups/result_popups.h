#pragma once

#include <functional>
#include <string_view>

#include "ui/widgets/emission_and_fly_effect_ui.h"
#include "ui/window/window.h"

namespace bonko {

class Button;

/// The end of a run: counts up the score, the best and the coins, and offers those coins once more for an ad.
/// Set the numbers and the actions, then open the window. The caller pays the first coins, and closes the window.
class ResultPopup : public Component {
public:
    Ref<bonko::Window> window;
    Ref<Label> textScore, textHighScore, textCoinReward;
    Ref<Button> buttonMultiReward, buttonHome, buttonReplay;
    Ref<EmissionAndFlyEffectUI> coinEmissionAndFlyEffectUI;

    /// Each is cleared as it runs.
    std::function<void()> returnToHome_Once, replay_Once;
    int score = 0;
    int highScore = 0;
    /// Doubles when the ad is watched.
    int coin = 0;

    Ref<bonko::Window> Window() const { return window; }

protected:
    /// `placement` names the popup in the records of ads and money.
    explicit ResultPopup(std::string_view placement) : placement(placement) {}

private:
    void OnCreate() override;
    Routine Present();
    Routine CountUp();
    void OfferMultiReward();
    void ShowDoubled();

    std::string_view placement;
    RoutineHandle presenting;
};

class PopupLoseManager : public ResultPopup {
public:
    static constexpr std::string_view kWindowName = "popup lose";

    PopupLoseManager() : ResultPopup("popup_lose") {}
    static Ref<PopupLoseManager> GetWindow();
};

class PopupWinManager : public ResultPopup {
public:
    static constexpr std::string_view kWindowName = "popup win";

    PopupWinManager() : ResultPopup("popup_win") {}
    static Ref<PopupWinManager> GetWindow();
};

}
