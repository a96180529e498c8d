#pragma once

#include "modes/hide_and_seek/level_view.h"
#include "modes/hide_and_seek/mediator.h"
#include "modes/hide_and_seek/timer.h"

namespace bonko::HideAndSeek {

class GameManager;

/// A watcher of the level that works on every late tick while it is shown.
class LevelTickMediator : public Core::UI::Mediator<LevelView> {
public:
    void Inject(Injection::Injector& injector) override
    {
        injector.Fill(_timer);
        injector.Fill(_gameManager);
    }

protected:
    void Show() override
    {
        OnShow();
        _timer->POST_TICK.Add({this, &LevelTickMediator::OnPostTick});
    }
    void Hide() override { _timer->POST_TICK.Remove({this, &LevelTickMediator::OnPostTick}); }

    /// Called before the first tick, with the level's units in place.
    virtual void OnShow() {}
    virtual void OnPostTick() = 0;

    Core::Timer* _timer = nullptr;
    GameManager* _gameManager = nullptr;
};

}
