/*
 * Feeds the match HUD from the running game. Each mediator takes its dependencies in Inject,
 * subscribes in Show and unsubscribes in Hide, so Inject has to come first. The clock goes through
 * two stages, a countdown tween and then a handler on the late tick, which flags the time-out. The
 * arrow is placed anew on each such tick, while the caught-unit row changes only on kill and
 * rescue events.
 */
#include "modes/hide_and_seek/view/hud_mediators.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/level_view.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/ui/radar_arrow.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko::HideAndSeek {

using Config::GameParam;

void GameHudMediator::Inject(Injection::Injector& injector)
{
    injector.Fill(_config);
    injector.Fill(_timer);
    injector.Fill(_levelView);
    injector.Fill(_gameModel);
    injector.Fill(_gameManager);
}

void GameHudMediator::Show()
{
    _view->SetTimeToHideLabelText(_isHided ? "Time to Hide" : "Starting in");
    const float delay = _config->GetValue(GameParam::GameStartDelayDuration);
    _view->SetTimeToHide(delay);
    // Running linearly from the delay to 0 over that same delay makes the value the seconds left:
    // with a delay of 5, it is 3 after 2 seconds.
    tween::Value(_view, delay, 0.0f, delay, [hud = Ref<GameHud>(_view)](float value) { hud->SetTimeToHide(value); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { OnHideTimeCompleted(); });
    // Draws the clock once for the countdown; the match's own start time is taken when the
    // countdown ends.
    _view->SetTimeLeft(Time::time(), _levelView->Duration, _isHided);
    _view->SetCoins(0);
    _gameManager->COINS_COLLECTED.Add({this, &GameHudMediator::OnCoinsCollected});
}

void GameHudMediator::Hide()
{
    // The completion callback uses this mediator and would subscribe to the tick, so the countdown
    // must not outlive Hide.
    tween::Kill(_view);
    _gameManager->COINS_COLLECTED.Remove({this, &GameHudMediator::OnCoinsCollected});
    // Hide can come during the countdown or after the time-out, when this handler is not
    // subscribed.
    _timer->POST_TICK.Remove({this, &GameHudMediator::OnPostTick});
}

void GameHudMediator::OnHideTimeCompleted()
{
    _startTime = Time::time();
    _timer->POST_TICK.Add({this, &GameHudMediator::OnPostTick});
    _view->SetTimeLeft(_startTime, _levelView->Duration, _isHided);
}

void GameHudMediator::OnPostTick()
{
    if (!_view->SetTimeLeft(_startTime, _levelView->Duration, _isHided))
        return;
    // Unsubscribing here means the time-out is flagged once.
    _timer->POST_TICK.Remove({this, &GameHudMediator::OnPostTick});
    _gameModel->IsTimeOut = true;
}

void GameHudMediator::OnCoinsCollected(UnitBody* unit, int value)
{
    const Player::PlayerController* player = _gameManager->Player();
    // The event can carry other units too; only the player's coins count. The view keeps the
    // running total, which the end screen reads for the reward.
    if (player && unit == &player->View())
        _view->SetCoins(_view->Coins() + value);
}

void RadarHudMediator::Inject(Injection::Injector& injector)
{
    injector.Fill(_timer);
    injector.Fill(_levelView);
}

void RadarHudMediator::Show()
{
    _timer->POST_TICK.Add({this, &RadarHudMediator::OnPostTick});
}

void RadarHudMediator::Hide()
{
    // No later tick will hide the arrow, so it is done here.
    _view->TrRadarIcon->object().SetActive(false);
    _timer->POST_TICK.Remove({this, &RadarHudMediator::OnPostTick});
}

void RadarHudMediator::OnPostTick()
{
    const Ref<bonko::Camera> camera = bonko::Camera::Main();
    RectTransform& arrow = *_view->TrRadarIcon;
    if (!camera || _levelView->Units.empty()) {
        arrow.object().SetActive(false);
        return;
    }
    // Relies on the first unit in the list being a seeker. Its 2D y is the world's z.
    const Vec2 seeker = _levelView->Units[0]->Position();
    const Vec3 screen = camera->WorldToScreenPoint({seeker.x, 0, seeker.y});
    RectTransform& canvas = *arrow.object().parent()->Get<RectTransform>();
    const Rect area = canvas.screenRect();
    // A point behind the camera shows mirrored; it is off screen all the same.
    Vec2 target = Vec2(screen) - area.min;
    // In an area of 800 by 600, (200, 100) becomes (600, 500).
    if (screen.z < 0)
        target = area.size() - target;
    // Placement works in screen units: a canvas 1000 wide on 2000 pixels scales a 50-unit arrow to
    // 100. The result is turned back to canvas units below.
    const Vec2 scale = area.size() / canvas.size();
    const auto placement = UI::PlaceRadarArrow(target, area.size(), arrow.size() * scale);
    arrow.object().SetActive(placement.has_value());
    if (!placement)
        return;
    arrow.object().SetLocalPosition({canvas.ScreenToLocal(area.min + placement->position), 0});
    arrow.object().SetLocalEulerAngles({0, 0, placement->rotation});
}

void UnitsHolderHudMediator::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameManager);
    injector.Fill(_levelView);
}

void UnitsHolderHudMediator::Show()
{
    // One unit gets no slot: 6 units make 5. The row is green when the player seeks.
    _view->SwitchToMode(!_isHided, static_cast<int>(_levelView->Units.size()) - 1);
    _gameManager->UNIT_KILLED.Add({this, &UnitsHolderHudMediator::OnKilled});
    _gameManager->UNIT_RESCUED.Add({this, &UnitsHolderHudMediator::OnRescued});
}

void UnitsHolderHudMediator::Hide()
{
    _gameManager->UNIT_KILLED.Remove({this, &UnitsHolderHudMediator::OnKilled});
    _gameManager->UNIT_RESCUED.Remove({this, &UnitsHolderHudMediator::OnRescued});
}

}
