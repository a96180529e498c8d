/*
 * Lets a state script reach its graph through the state it is bound to. The requests that steer
 * the graph go through one check, and are dropped without a log entry when it fails.
 */
#include "framework/fsm/component_state_behaviour.h"

#include "framework/fsm/component_script_state.h"
#include "framework/fsm/fsm_graph.h"

namespace bonko::inline Vorlan::inline FsmSystem {

FsmGraph* ComponentStateBehaviour::Graph() const
{
    const auto state = BoundState();
    return state ? state->Graph() : nullptr;
}

FsmGraph* ComponentStateBehaviour::GraphIfCurrent() const
{
    FsmGraph* graph = Graph();
    // An unbound script has no graph and stops at the first test, so its null state never matches
    // a graph without a current state.
    return graph && graph->CurrentState() == BoundState() ? graph : nullptr;
}

void ComponentStateBehaviour::Transition(std::shared_ptr<State> state)
{
    if (FsmGraph* graph = GraphIfCurrent())
        graph->Transition(std::move(state));
}

void ComponentStateBehaviour::Transition(std::string_view stateName)
{
    if (FsmGraph* graph = GraphIfCurrent())
        graph->Transition(stateName);
}

void ComponentStateBehaviour::SetTrigger(std::string_view trigger)
{
    if (FsmGraph* graph = GraphIfCurrent())
        graph->SetTrigger(trigger);
}

void ComponentStateBehaviour::SetTriggerFinished()
{
    // Qualified, because inside this class plain `Transition` names the member functions.
    SetTrigger(FsmSystem::Transition::finishedName);
}

}
