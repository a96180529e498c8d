/*
 * Runs an AI unit through a single live state. Live switches to that state, which restarts the
 * unit's behaviour graph and subscribes to the graph, the timer and the unit sounds. The graph
 * announces a node, the state injects and begins it, and each post tick then processes it until it
 * completes. Noises pass through the state to the controller, where nodes read the remembered
 * position.
 */
#include "modes/hide_and_seek/enemy/enemy_controller.h"

#include "modes/hide_and_seek/enemy/behaviour_graph.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/hearing.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko::HideAndSeek::Enemy {

namespace {

/// So fast that the agent is at full speed at once.
constexpr float kAgentAcceleration = 10000;

}

EnemyController::EnemyController(UnitBody& unit, Injection::Context& context) : _view(&unit), _context(&context)
{
    _view->SetOutlined(false);
    // The controller enters its own context before the state manager is injected, so that the live
    // state can fill in its controller.
    _context.Install(*this, _injector);
    _injector.Inject(&_enemyStateManager);
}

EnemyController::~EnemyController()
{
    Dispose();
}

void EnemyController::Live(bool isVictim)
{
    _view->SetAgentMotion(Speed(), RotationSpeed(), kAgentAcceleration);
    _view->SetVictim(isVictim);
    _view->SetAI(true);
    _view->SetVissible(true);
    _view->PlayAnimation(AnimationType::Idle);
    _enemyStateManager.SwitchToState(std::make_unique<EnemyLiveState>());
    _view->SetName(isVictim ? "Enemy_Victim" : "Enemy");
}

void EnemyController::Kill()
{
    // Ending the state first lets a walking node stop and play Idle before Die, not after it.
    _enemyStateManager.Dispose();
    _view->Die();
}

void EnemyController::Dispose()
{
    _enemyStateManager.Dispose();
}

void EnemyController::Hear(Vec3 position)
{
    if (!_view->IsVictim())
        LastHearVictim = RememberNoise(LastHearVictim, {position.x, position.z}, Position());
}

Vec2 EnemyController::Position() const
{
    return _view->Position();
}

void EnemyLiveState::Inject(Injection::Injector& injector)
{
    injector.Fill(_timer);
    injector.Fill(_enemyController);
    injector.Fill(_injector);
    injector.Fill(_gameManager);
}

void EnemyLiveState::Initialize()
{
    BehaviourGraph& graph = _enemyController->View().Behaviour();
    graph.Restart();
    // Restart only marks the first node as pending, so subscribing after it misses nothing.
    graph.NodeEntered.Add({this, &EnemyLiveState::OnNodeEntered});
    _timer->POST_TICK.Add({this, &EnemyLiveState::OnPostTick});
    _gameManager->UNIT_SOUND.Add({this, &EnemyLiveState::OnUnitSound});
}

void EnemyLiveState::Dispose()
{
    DropCurrentNode();
    _enemyController->View().Behaviour().NodeEntered.Remove({this, &EnemyLiveState::OnNodeEntered});
    _timer->POST_TICK.Remove({this, &EnemyLiveState::OnPostTick});
    _gameManager->UNIT_SOUND.Remove({this, &EnemyLiveState::OnUnitSound});
}

void EnemyLiveState::OnNodeEntered(Node* node)
{
    DropCurrentNode();
    _currentNode = node;
    _injector->Inject(node);
    node->Begin();
}

void EnemyLiveState::OnPostTick()
{
    if (UnitBody* victim = _enemyController->View().SeenVictim())
        _gameManager->Kill(*victim);
    // Catching may have ended this state.
    if (!_currentNode)
        return;
    // NextNode leaves the graph's speed above 0, which counts as completed. The node is then
    // disposed of here, or in OnNodeEntered if the graph enters its successor first.
    if (!_currentNode->IsCompleted())
        _currentNode->Process();
    else
        DropCurrentNode();
}

void EnemyLiveState::OnUnitSound(Vec3 position)
{
    _enemyController->Hear(position);
}

void EnemyLiveState::DropCurrentNode()
{
    // The pointer is cleared before Dispose runs, so a second call finds nothing to dispose of.
    if (Node* node = std::exchange(_currentNode, nullptr))
        node->Dispose();
}

}
