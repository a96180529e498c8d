/*
 * Keeps the player's unit under control through a live state that the timer ticks. Live enters a
 * newly made state each time; its tick first has a seen victim killed, then turns and moves the
 * unit from the stick. Kill and Dispose leave that state, which takes its listener off the timer.
 */
#include "modes/hide_and_seek/player/player_controller.h"

#include "engine/core/time.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/unit_body.h"
#include "modes/hide_and_seek/unit_motion.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/hud_views.h"
#include "modes/hide_and_seek/view/joystick.h"

namespace bonko::HideAndSeek::Player {

using Config::GameParam;

PlayerController::PlayerController(Injection::Context& context, UnitBody& unit) : _view(&unit), _context(&context)
{
    // The controller has to be in its own context before Live, because the live state is filled
    // with it.
    _context.Install(*this, _injector);
    _injector.Inject(&_playerStateManager);
    _view->SetName("Player");
    _view->SetOutlined(true);
}

PlayerController::~PlayerController()
{
    // The state manager's destructor does not dispose the current state, so without this the timer
    // would keep a listener to a destroyed one.
    Dispose();
}

void PlayerController::Live(bool isVictim)
{
    _view->SetVictim(isVictim);
    _view->SetAI(false);
    _view->SetVissible(true);
    _view->PlayAnimation(AnimationType::Idle);
    _playerStateManager.SwitchToState(std::make_unique<PlayerLiveState>());
}

void PlayerController::Kill()
{
    _playerStateManager.Dispose();
    _view->Die();
}

void PlayerController::Dispose()
{
    _playerStateManager.Dispose();
}

bool PlayerController::IsDied() const
{
    // No separate flag is kept: playing another animation over Died would make the player count as
    // alive.
    return _view->Animation() == AnimationType::Died;
}

void PlayerLiveState::Inject(Injection::Injector& injector)
{
    injector.Fill(_timer);
    injector.Fill(_view);
    injector.Fill(_playerController);
    injector.Fill(_config);
    injector.Fill(_gameManager);
}

void PlayerLiveState::Initialize()
{
    _joystick = _view->GameHud->Joystick;
    _timer->TICK.Add({this, &PlayerLiveState::OnTick});
}

void PlayerLiveState::Dispose()
{
    _timer->TICK.Remove({this, &PlayerLiveState::OnTick});
}

void PlayerLiveState::OnTick()
{
    UnitBody& unit = _playerController->View();
    if (UnitBody* victim = unit.SeenVictim())
        _gameManager->Kill(*victim);
    if (!_joystick->IsTouched) {
        unit.PlayAnimation(AnimationType::Idle);
        return;
    }
    unit.PlayAnimation(AnimationType::Walk);
    const PlayerStep step = StepPlayer(unit.Rotation(), {_joystick->Horizontal, _joystick->Vertical},
                                       _config->GetValue(GameParam::AngleLerpFactor),
                                       _config->GetValue(GameParam::Speed), Time::deltaTime());
    unit.SetRotation(step.yaw);
    unit.SetPosition(unit.Position() + step.move);
}

}
