#include "framework/fsm/state_machine.h"

#include "base/log.h"
#include "framework/fsm/fsm_center.h"

namespace bonko::inline Vorlan::inline FsmSystem {

void StateMachine::OnCreate()
{
    if (!graph)
        return Log::Error("StateMachine cannot start because graph is null");
    FsmCenter::RegisterFsmGraph(*this, *graph, useUpdate, useLateUpdate, useFixedUpdate, useLateFixedUpdate);
    StartGraphIf(FirstStartGraphWhen::WhenCreated);
}

void StateMachine::OnEnable()
{
    if (std::exchange(firstEnable, false))
        StartGraphIf(FirstStartGraphWhen::FirstEnable);
    else if (actionExecutedWhenDisable == ActionWhenDisable::StopGraph)
        StartGraph();
    else if (actionExecutedWhenDisable == ActionWhenDisable::PauseGraph)
        ResumeGraph();
}

void StateMachine::OnFirstFrame()
{
    StartGraphIf(FirstStartGraphWhen::FirstFrame);
}

void StateMachine::OnDisable()
{
    if (actionWhenDisable == ActionWhenDisable::None)
        return;
    actionExecutedWhenDisable = actionWhenDisable;
    if (actionWhenDisable == ActionWhenDisable::StopGraph)
        StopGraph();
    else
        PauseGraph();
}

void StateMachine::OnDestroy()
{
    FsmCenter::UnRegisterFsmGraph(*this);
    StopGraph();
}

void StateMachine::StartGraphIf(FirstStartGraphWhen moment)
{
    if (firstStartGraphWhen == moment)
        StartGraph();
}

void StateMachine::StartGraph()
{
    if (graph)
        graph->StartGraph();
}

void StateMachine::StopGraph()
{
    if (graph)
        graph->StopGraph();
}

void StateMachine::PauseGraph()
{
    if (graph)
        graph->PauseGraph();
}

void StateMachine::ResumeGraph()
{
    if (graph)
        graph->ResumeGraph();
}

void StateMachine::Transition(std::shared_ptr<State> state)
{
    if (graph)
        graph->Transition(std::move(state));
}

void StateMachine::Transition(std::string_view stateName)
{
    if (graph)
        graph->Transition(stateName);
}

void StateMachine::SetTrigger(std::string_view trigger)
{
    if (graph)
        graph->SetTrigger(trigger);
}

void StateMachine::SetTriggerFinished()
{
    if (graph)
        graph->SetTriggerFinished();
}

}
