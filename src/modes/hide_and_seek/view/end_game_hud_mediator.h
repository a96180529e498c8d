#pragma once

#include "modes/hide_and_seek/mediator.h"
#include "modes/hide_and_seek/view/hud_views.h"

namespace bonko::HideAndSeek {

/// The end screen: pays a win, shows an ad, then offers the next level or another go, or home.
class EndGameHudMediator : public Core::UI::Mediator<EndGameHud> {
public:
    static constexpr int coinWinReward = 100;

    explicit EndGameHudMediator(bool isWin) : _isWin(isWin) {}

private:
    void Show() override;
    void Hide() override;

    bool _isWin;
};

}
