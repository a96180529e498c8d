#pragma once

#include <vector>

#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/level/level_tick_mediator.h"
#include "modes/hide_and_seek/view/game_view.h"

namespace bonko::HideAndSeek {

class LevelRoot;

/// Puts a cage over every caught unit and takes it away when the unit is freed.
class CagesManager : public Core::UI::Mediator<GameView> {
public:
    void Inject(Injection::Injector& injector) override { injector.Fill(_gameManager); }

private:
    void Show() override;
    void Hide() override;
    void OnKilled(UnitBody* unit);
    void OnRescued(UnitBody* unit);

    GameManager* _gameManager = nullptr;
    /// Each caught unit and its cage, in the order caught.
    std::vector<std::pair<UnitBody*, Ref<Object>>> _cagesMap;
};

/// Lets units pick up the level's coins, with a spark; a hider that picks one up makes a noise.
class CoinsManager : public LevelTickMediator {
public:
    void Inject(Injection::Injector& injector) override;

private:
    void OnPostTick() override;
    void Hide() override;

    const Config::GameConfig* _config = nullptr;
    GameView* _gameView = nullptr;
    LevelRoot* _level = nullptr;
    std::vector<Ref<Object>> _effects;
};

}
