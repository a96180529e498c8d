#pragma once

#include "engine/core/event.h"
#include "modes/hide_and_seek/mediator.h"
#include "modes/hide_and_seek/view/hud_views.h"

namespace bonko::HideAndSeek {

/// The end screen: pays a win, shows an ad, then offers the next level or another go, or home.
class EndGameHudMediator : public Core::UI::Mediator<EndGameHud> {
public:
    static constexpr int coinWinReward = 100;

    /// A loss is told as a hider found or as a seeker out of time.
    explicit EndGameHudMediator(bool isWin, bool isHider = true) : _isWin(isWin), _isHider(isHider) {}

    /// Pays the win and, after the ad, shows what was won with the doubling on offer.
    void Win();
    /// Takes the loss and, after the ad, offers another go.
    void Lose();

private:
    void Show() override;
    void Hide() override;

    void ButtonX2WinReward_OnClick();
    static void ButtonNext_Win_OnClick() { ReloadLevel(); }
    static void ButtonHome_Win_OnClick() { BackToHome(); }
    static void ButtonReplay_Lose_OnClick() { ReloadLevel(); }
    static void ButtonHome_Lose_OnClick() { BackToHome(); }
    /// The mode again from its start, with the level as it is saved now.
    static void ReloadLevel();
    static void BackToHome();

    bool isInitialized = false;
    /// The doubling calls back into this mediator, so it is unbound when the mediator lets go of the view.
    ListenerId x2Listener{};
    bool _isWin;
    bool _isHider;
    /// Read once: coins may still be picked up under the screen, and the sum shown, paid and doubled stays one.
    int _totalCoinWinReward = 0;
};

}
