/*
 * Holds the steps an AI unit's graph can work through: walking, turning and facing a noise. Begin
 * starts the motion, Process checks or advances it and calls NextNode at the end, and Dispose
 * returns the unit to Idle where the node changed its animation. The walking nodes differ mainly
 * in how they choose a destination, then share WalkTo. Nodes reach the unit through the injected
 * controller, whose LastHearVictim they share.
 */
#include "modes/hide_and_seek/enemy/nodes.h"

#include <numbers>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "modes/hide_and_seek/enemy/enemy_controller.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/hearing.h"
#include "modes/hide_and_seek/level_view.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/unit_body.h"
#include "modes/hide_and_seek/utils.h"

namespace bonko::HideAndSeek::Enemy {

using Utilities::MathUtil::RandomSystem;

void WalkingNode::Inject(Injection::Injector& injector)
{
    injector.Fill(_enemyController);
}

void WalkingNode::WalkTo(Vec3 destination)
{
    UnitBody& unit = _enemyController->View();
    unit.WalkTo(destination);
    unit.PlayAnimation(AnimationType::Walk);
    _meshAgent = true;
}

void WalkingNode::Process()
{
    if (_enemyController->View().HasArrived())
        NextNode();
}

void WalkingNode::Dispose()
{
    // A node that never walked, or was already disposed of, leaves the unit's motion and animation
    // alone.
    if (!std::exchange(_meshAgent, false))
        return;
    UnitBody& unit = _enemyController->View();
    unit.StopWalking();
    unit.PlayAnimation(AnimationType::Idle);
}

std::string PathToNode::ToString() const
{
    return fmt::format("{} Position: ({}, {}, {})", Node::ToString(), _position.x, _position.y, _position.z);
}

void GoToRandomPointInRadiusNode::Begin()
{
    // An angle of 0 gives a point `_radius` further along z, and a quarter turn one along x.
    // Position's y holds the world z.
    const float angle = RandomSystem(0.0f, 2 * std::numbers::pi_v<float>);
    const Vec2 at = _enemyController->Position();
    WalkTo({at.x + std::sin(angle) * _radius, 0, at.y + std::cos(angle) * _radius});
}

std::string GoToRandomPointInRadiusNode::ToString() const
{
    return fmt::format("{} Radius: {}", Node::ToString(), _radius);
}

void GoToLastSeePlayerPositionNode::Begin()
{
    const Vec2 heard = _enemyController->LastHearVictim;
    WalkTo({heard.x, 0, heard.y});
}

void PathToRandomPositionNode::Inject(Injection::Injector& injector)
{
    WalkingNode::Inject(injector);
    injector.Fill(_model);
    injector.Fill(_levelView);
    injector.Fill(_config);
}

void PathToRandomPositionNode::Begin()
{
    const Vec2 heard = _enemyController->LastHearVictim;
    const Vec3 destination = RemembersNoise(heard) ? Vec3(heard.x, 0, heard.y) : RandomPointInLevel();
    // Forgotten on setting out, not on arrival, so a noise heard during the walk is kept for a
    // later node.
    _enemyController->LastHearVictim = {0, 0};
    WalkTo(destination);
}

void PathToRandomPositionNode::Process()
{
    const float distance = glm::distance(_enemyController->Position(), _levelView->Units.at(0)->Position());
    // With a limit of 5, going from 4.8 to 4.6 counts as closing in, but standing still at 4.6
    // does not. The previous distance starts at 0, so the first call never counts.
    const bool closingIn =
        distance < _config->GetValue(Config::GameParam::MinDistanceToEnemy) && distance < _previousDistanceToEnemy;
    if (_enemyController->View().IsVictim() && closingIn)
        WalkTo(RandomPointInLevel());
    _previousDistanceToEnemy = distance;
    WalkingNode::Process();
}

Vec3 PathToRandomPositionNode::RandomPointInLevel() const
{
    // The bounds hold the lowest x and z in x and y, and the highest in z and w.
    const Vec4 bounds = _model->LevelBounds;
    return {RandomSystem(bounds.x, bounds.z), 0, RandomSystem(bounds.y, bounds.w)};
}

void RotateByNode::Inject(Injection::Injector& injector)
{
    injector.Fill(_enemyController);
}

void RotateByNode::Begin()
{
    UnitBody& unit = _enemyController->View();
    _turn.emplace(unit.Rotation(), _angle, _enemyController->RotationSpeed());
    _startTime = Time::time();
    unit.PlayAnimation(AnimationType::Walk);
}

void RotateByNode::Process()
{
    const float elapsed = Time::time() - _startTime;
    // The yaw is set before the check, so the last step of the turn is applied too.
    _enemyController->View().SetRotation(_turn->YawAt(elapsed));
    if (_turn->IsDone(elapsed))
        NextNode();
}

void RotateByNode::Dispose()
{
    // `_turn` is set only by Begin, so a node that never began does not touch the animation.
    if (_turn)
        _enemyController->View().PlayAnimation(AnimationType::Idle);
    _turn.reset();
}

std::string RotateByNode::ToString() const
{
    return fmt::format("{} Angle: {}", Node::ToString(), _angle);
}

void RotateToPlayerNode::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameManager);
    injector.Fill(_enemyController);
}

void RotateToPlayerNode::Process()
{
    // The time check comes first but does not return, so the unit still turns in the frame in
    // which the wait ends.
    TimeNode::Process();
    UnitBody& unit = _enemyController->View();
    const float yaw = unit.Rotation();
    const float target = YawToward(unit.Position(), _enemyController->LastHearVictim);
    // The most it may turn this frame: at 300 degrees a second and 0.02 seconds, 6 degrees. From
    // yaw 350 toward 10 the difference is 20, so the unit goes to 356.
    const float most = Time::deltaTime() * _enemyController->RotationSpeed();
    unit.SetRotation(yaw + std::clamp(DeltaAngle(yaw, target), -most, most));
}

}
