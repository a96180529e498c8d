#pragma once

#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/mediator.h"
#include "modes/hide_and_seek/timer.h"
#include "modes/hide_and_seek/view/hud_views.h"

namespace bonko::HideAndSeek {

class GameManager;
class GameModel;
class UnitBody;
struct LevelView;

/// The opening countdown, the match clock, which ends the match when it runs out, and the player's coins.
class GameHudMediator : public Core::UI::Mediator<GameHud> {
public:
    explicit GameHudMediator(bool isHided) : _isHided(isHided) {}
    void Inject(Injection::Injector& injector) override;

private:
    void Show() override;
    void Hide() override;
    void OnHideTimeCompleted();
    void OnPostTick();
    void OnCoinsCollected(UnitBody* unit, int value);

    const Config::GameConfig* _config = nullptr;
    Core::Timer* _timer = nullptr;
    LevelView* _levelView = nullptr;
    GameModel* _gameModel = nullptr;
    GameManager* _gameManager = nullptr;
    bool _isHided;
    float _startTime = 0;
};

/// The arrow at the screen's border toward the first seeker, while that seeker is off screen.
class RadarHudMediator : public Core::UI::Mediator<GameHud> {
public:
    void Inject(Injection::Injector& injector) override;

private:
    void Show() override;
    void Hide() override;
    void OnPostTick();

    Core::Timer* _timer = nullptr;
    LevelView* _levelView = nullptr;
};

/// Fills a slot for each caught unit and empties one for each freed one.
class UnitsHolderHudMediator : public Core::UI::Mediator<UnitsHolderHud> {
public:
    explicit UnitsHolderHudMediator(bool isHided) : _isHided(isHided) {}
    void Inject(Injection::Injector& injector) override;

private:
    void Show() override;
    void Hide() override;
    void OnKilled(UnitBody*) { _view->SetCount(_view->Count() + 1); }
    void OnRescued(UnitBody*) { _view->SetCount(_view->Count() - 1); }

    GameManager* _gameManager = nullptr;
    LevelView* _levelView = nullptr;
    bool _isHided;
};

}
