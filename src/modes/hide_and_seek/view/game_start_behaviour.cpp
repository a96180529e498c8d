#include "modes/hide_and_seek/view/game_start_behaviour.h"

#include "engine/core/object.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/injection.h"
#include "modes/hide_and_seek/states/game_states.h"
#include "modes/hide_and_seek/timer.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/hud_views.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/unit_view.h"
#include "modes/hide_and_seek/view/world_physics.h"
#include "services/analytics/analytics_log_event_library.h"

namespace bonko::HideAndSeek {

/// What the root makes and owns for the visit.
struct GameStartBehaviour::Parts {
    explicit Parts(Injection::Context& context) : injector(context) {}

    GameManager gameManager;
    States::GameStateManager gameStateManager;
    Injection::Injector injector;
    WorldPhysics physics;
    States::LoadedLevel level;
};

GameStartBehaviour::GameStartBehaviour() = default;

GameStartBehaviour::~GameStartBehaviour()
{
    OnDestroy();
}

void GameStartBehaviour::OnFirstFrame()
{
    AnalyticsLogEventLibrary::PlayHideAndSeek();
    _timer = std::make_unique<Core::Timer>();
    _context = std::make_unique<Injection::Context>();
    parts = std::make_unique<Parts>(*_context);
    _context->Install(parts->gameManager, parts->gameStateManager, parts->injector);
    GameView& view = object().Require<GameView>();
    _context->Install(view, *this);
    _context->InstallAs<LevelPhysics>(parts->physics);
    _context->Install(parts->level);
    _context->Install(*_timer);
    _context->ApplyInstall();
    parts->gameStateManager.SwitchToState<States::GameInitializeState>();
    _started = true;
}

void GameStartBehaviour::OnUpdate()
{
    if (_timer)
        _timer->FrameStep();
}

void GameStartBehaviour::OnLateUpdate()
{
    if (!_timer)
        return;
    // The behaviour graphs move on before the late tick works their nodes, as an animation step would.
    if (const Ref<LevelRoot>& level = parts->level.root)
        for (const Ref<UnitView>& unit : level->Units)
            if (unit)
                unit->Behaviour().Step();
    _timer->LateFrameStep();
}

void GameStartBehaviour::OnDestroy()
{
    if (!parts)
        return;
    // The controllers let go of the units while those are still there; the states' views may be gone already.
    parts->gameManager.Dispose();
    parts.reset();
}

}
