#include "framework/fsm/fsm_graph.h"

#include "base/log.h"
#include "framework/fsm/fsm_center.h"

namespace bonko::inline Vorlan::inline FsmSystem {
namespace {

constexpr std::array kFlagNames{"None", "Transitioning", "Starting", "Stopping", "Pausing", "Resuming"};

// The state is taken by value: its callback may drop the graph's hold on it.
void Call(std::shared_ptr<State> state, void (State::*callback)())
{
    if (state)
        Guarded([&] { std::invoke(callback, state); });
}

}

template <class Visit>
void FsmGraph::ForEachParallelState(Visit visit)
{
    // By index: an update may stop and clear the graph.
    for (size_t index = 0; index < listParallelState.size(); ++index)
        visit(StatePtr(listParallelState[index]));
}

void FsmGraph::StartGraph()
{
    if (graphStatus != FsmGraphStatus::Stop)
        return;
    InitIfNot();
    if (DeferIfBusy(GraphActionQueueType::Start))
        return;
    StartGraphInternal();
    EndOperation();
}

void FsmGraph::StopGraph()
{
    if (graphStatus == FsmGraphStatus::Stop || DeferIfBusy(GraphActionQueueType::Stop))
        return;
    StopGraphInternal();
    EndOperation();
}

void FsmGraph::PauseGraph()
{
    if (graphStatus != FsmGraphStatus::Running || DeferIfBusy(GraphActionQueueType::Pause))
        return;
    ChangeStatus(GraphActionFlag::Pausing, FsmGraphStatus::Pause, &State::OnGraphPause);
}

void FsmGraph::ResumeGraph()
{
    if (graphStatus != FsmGraphStatus::Pause || DeferIfBusy(GraphActionQueueType::Resume))
        return;
    ChangeStatus(GraphActionFlag::Resuming, FsmGraphStatus::Running, &State::OnGraphResume);
}

void FsmGraph::RestartGraph()
{
    if (graphStatus == FsmGraphStatus::Stop)
        return StartGraph();
    if (DeferIfBusy(GraphActionQueueType::Restart))
        return;
    StopGraphInternal();
    StartGraphInternal();
    EndOperation();
}

void FsmGraph::StartGraphInternal()
{
    graphActionFlag = GraphActionFlag::Starting;
    graphStatus = FsmGraphStatus::Running;
    currentState = FindState(entryStateId);
    if (currentState)
        Enter(currentState);
    else
        Log::Warning("Fsm has no entryState");
    ForEachParallelState([this](const StatePtr& state) { Enter(state); });
}

void FsmGraph::StopGraphInternal()
{
    graphActionFlag = GraphActionFlag::Stopping;
    graphStatus = FsmGraphStatus::Stop;
    Call(currentState, &State::OnStateExit);
    currentState = nullptr;
    nextState = nullptr;
    ForEachParallelState([](const StatePtr& state) { Call(state, &State::OnStateExit); });
    prevState = nullptr;
    lastTransition = nullptr;
}

void FsmGraph::ChangeStatus(GraphActionFlag flag, FsmGraphStatus status, Callback callback)
{
    graphActionFlag = flag;
    graphStatus = status;
    Call(currentState, callback);
    ForEachParallelState([callback](const StatePtr& state) { Call(state, callback); });
    EndOperation();
}

void FsmGraph::Enter(const StatePtr& state)
{
    state->onStateEnterFrameCount = FsmCenter::frameCount();
    state->onStateEnterFixedFrameCount = FsmCenter::fixedFrameCount();
    if (!std::exchange(state->isAwaken, true))
        Call(state, &State::OnStateAwake);
    Call(state, &State::OnStateEnter);
}

void FsmGraph::Transition(StatePtr target)
{
    if (graphStatus != FsmGraphStatus::Running)
        return;
    if (!target)
        return Log::Error("State want transition is null");
    if (target->stateType != StateType::Normal)
        return Log::Error("Cannot transition to {}", target->stateType == StateType::Any ? "Any" : "Parallel");
    if (nextState)
        return Log::Warning("Cannot transition in OnStateExit");
    if (isBusy())
        return pending.EnqueueTransition(std::move(target));

    graphActionFlag = GraphActionFlag::Transitioning;
    nextState = std::move(target);
    Call(currentState, &State::OnStateExit);
    prevState = std::exchange(currentState, std::exchange(nextState, nullptr));
    Enter(currentState);
    EndOperation();
}

void FsmGraph::Transition(std::string_view name)
{
    if (StatePtr target = FindState(name))
        Transition(std::move(target));
}

void FsmGraph::SetTrigger(std::string_view trigger)
{
    if (!currentState)
        return Log::Error("Cannot set trigger because there is no currentState");
    if (trigger.empty())
        return;

    TransitionTable::Entry own = currentState->dictTransitionByName.Find(trigger);
    if (StatePtr target = own ? FindState(own->targetId) : nullptr) {
        lastTransition = std::move(own);
        Transition(std::move(target));
    } else if (!TakeAnyTransition(trigger)) {
        Log::Error("Trigger '{}' not found on state '{}' and AnyState", trigger, currentState->name);
    }
}

bool FsmGraph::TakeAnyTransition(std::string_view trigger)
{
    TransitionTable::Entry shared = dictAnyTransitionByName.Find(trigger);
    if (!shared)
        return false;
    const auto origin = std::dynamic_pointer_cast<AnyState>(FindState(shared->originId));
    if (!origin) {
        Log::Error("Any transition has no origin state");
        return false;
    }
    StatePtr target = FindState(shared->targetId);
    if (!target)
        return false;

    if (origin->canTransitionToSelf || target->id != currentState->id) {
        lastTransition = std::move(shared);
        Transition(std::move(target));
    }
    return true;
}

void FsmGraph::UpdateGraph()
{
    RunUpdate(&State::OnStateUpdate, &State::onStateEnterFrameCount, FsmCenter::frameCount());
}

void FsmGraph::LateUpdateGraph()
{
    RunUpdate(&State::OnStateLateUpdate, &State::onStateEnterFrameCount, FsmCenter::frameCount());
}

void FsmGraph::FixedUpdateGraph()
{
    RunUpdate(&State::OnStateFixedUpdate, &State::onStateEnterFixedFrameCount, FsmCenter::fixedFrameCount());
}

void FsmGraph::LateFixedUpdateGraph()
{
    RunUpdate(&State::OnStateLateFixedUpdate, &State::onStateEnterFixedFrameCount, FsmCenter::fixedFrameCount());
}

void FsmGraph::RunUpdate(Callback callback, std::int64_t State::*stamp, std::int64_t counter)
{
    if (graphStatus != FsmGraphStatus::Running)
        return;
    if (isBusy()) {
        return Log::Error("Unable to update graph while in process: {}",
                          kFlagNames[static_cast<size_t>(graphActionFlag)]);
    }

    const auto update = [&](const StatePtr& state) {
        if (state && std::invoke(stamp, state) != counter)
            Call(state, callback);
    };
    update(currentState);
    ForEachParallelState(update);
}

bool FsmGraph::DeferIfBusy(GraphActionQueueType operation)
{
    if (isBusy())
        pending.Enqueue(operation);
    return isBusy();
}

void FsmGraph::EndOperation()
{
    graphActionFlag = GraphActionFlag::None;
    if (std::exchange(handingQueue, true))
        return;
    for (auto next = pending.TakeNext(); next != GraphActionQueueType::None; next = pending.TakeNext())
        Perform(next);
    handingQueue = false;
}

void FsmGraph::Perform(GraphActionQueueType operation)
{
    switch (operation) {
    case GraphActionQueueType::Transition: return Transition(pending.TakeTransitionTarget());
    case GraphActionQueueType::Start: return StartGraph();
    case GraphActionQueueType::Stop: return StopGraph();
    case GraphActionQueueType::Pause: return PauseGraph();
    case GraphActionQueueType::Resume: return ResumeGraph();
    case GraphActionQueueType::Restart: return RestartGraph();
    case GraphActionQueueType::AddRemove: return pending.RunAddRemoveBatch();
    case GraphActionQueueType::None: return;
    }
}

}
