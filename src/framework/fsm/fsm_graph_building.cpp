#include "framework/fsm/fsm_graph.h"

#include "base/log.h"
#include "base/type_name.h"

namespace bonko::inline Vorlan::inline FsmSystem {

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string name, float x, float y)
{
    return AddNewState<AnyState>(std::move(name), {x, y}, StateType::Any);
}

bool FsmGraph::AddState(const StatePtr& state, StateType type)
{
    if (!state) {
        Log::Error("Cannot add null state");
        return false;
    }
    if (isBusy()) {
        pending.EnqueueAddRemove([this, state, type] { AddState(state, type); });
        return true;
    }
    if (state->Graph()) {
        Log::Error("State is already in {} graph", state->Graph() == this ? "this" : "another");
        return true;
    }
    InitIfNot();
    if (!IsNameFree(state->name))
        return false;
    state->id = ++stateIdSeq;
    Adopt(state, type);
    return true;
}

void FsmGraph::AddTransition(std::string_view originStateName, std::string_view transitionName,
                             std::string_view targetStateName)
{
    if (transitionName.empty())
        return Log::Error("Transition name cannot empty");
    if (originStateName.empty())
        return Log::Error("Origin state name cannot empty");
    if (isBusy()) {
        return pending.EnqueueAddRemove([this, from = std::string(originStateName), name = std::string(transitionName),
                                         to = std::string(targetStateName)] { AddTransition(from, name, to); });
    }

    InitIfNot();
    const StatePtr origin = FindTransitionEnd(originStateName, "Origin");
    if (!origin)
        return;
    if (TableOf(*origin).Find(transitionName))
        return Log::Error("Duplicated transition name");
    const StatePtr target = targetStateName.empty() ? nullptr : FindTransitionEnd(targetStateName, "Target");
    if (!target && !targetStateName.empty())
        return;

    TableOf(*origin).Add({.id = ++transitionIdSeq,
                          .originId = origin->id,
                          .targetId = target ? target->id : State::emptyId,
                          .name = std::string(transitionName)});
}

FsmGraph::StatePtr FsmGraph::FindTransitionEnd(std::string_view name, std::string_view role) const
{
    const StatePtr state = FindState(name);
    if (!state)
        Log::Error("{} state not found with name: {}", role, name);
    else if (state->stateType == StateType::Parallel)
        Log::Error("Parallel state cannot have transition");
    else
        return state;
    return nullptr;
}

void FsmGraph::SetEntryState(const StatePtr& state)
{
    if (!state)
        return Log::Error("Cannot set entry state null");
    InitIfNot();
    if (state->Graph() != this)
        return Log::Error("Cannot set entry state because state does not belong to this graph");
    if (state->stateType != StateType::Normal)
        return Log::Error("Cannot set entry state because state is not normal");
    entryStateId = state->id;
}

void FsmGraph::SetEntryState(std::string_view name)
{
    if (const StatePtr state = GetState(name))
        SetEntryState(state);
    else
        Log::Error("State not found with name: {}", name);
}

void FsmGraph::ClearGraph()
{
    if (graphStatus != FsmGraphStatus::Stop)
        return Log::Error("Can only clear graph while stopping");
    if (isBusy())
        return pending.EnqueueAddRemove([this] { ClearGraph(); });

    isInitialized = false;
    stateIdSeq = 0;
    transitionIdSeq = 0;
    entryStateId = State::emptyId;
    listTransition.clear();
    listNormalState.clear();
    listParallelState.clear();
    listAnyState.clear();
    states.clear();
    dictAnyTransitionByName = {};
}

FsmGraph::StatePtr FsmGraph::GetState(std::string_view name)
{
    InitIfNot();
    return FindState(name);
}

void FsmGraph::OnBeforeSerialize()
{
    if (!isInitialized)
        return;

    const auto statesOf = [this](StateType type) {
        std::vector<StatePtr> list = states;
        std::erase_if(list, [type](const StatePtr& state) { return state->stateType != type; });
        return list;
    };
    listNormalState = statesOf(StateType::Normal);
    listAnyState = statesOf(StateType::Any);
    listParallelState = statesOf(StateType::Parallel);

    listTransition.clear();
    for (const StatePtr& state : listNormalState)
        state->dictTransitionByName.AppendTo(listTransition);
    dictAnyTransitionByName.AppendTo(listTransition);
}

void FsmGraph::InitIfNot()
{
    if (std::exchange(isInitialized, true))
        return;

    AdoptAuthored(listNormalState, StateType::Normal);
    AdoptAuthored(listParallelState, StateType::Parallel);
    AdoptAuthored(listAnyState, StateType::Any);
    for (const FsmSystem::Transition& transition : listTransition) {
        if (const StatePtr origin = FindState(transition.originId))
            TableOf(*origin).Add(transition);
        else
            Log::Error("Transition has no originId: {} - {}", transition.id, transition.name);
    }
}

void FsmGraph::AdoptAuthored(std::vector<StatePtr>& list, StateType type)
{
    for (const StatePtr& state : std::exchange(list, {})) {
        if (!state) {
            Log::Error("Cannot add null state");
        } else if (FindState(state->id)) {
            Log::Error("Can't add state because of the duplicate id: {}", state->id);
        } else if (IsNameFree(state->name)) {
            Adopt(state, type);
            list.push_back(state);
        }
    }
}

void FsmGraph::Adopt(const StatePtr& state, StateType type)
{
    state->fsmGraph = self;
    state->stateType = type;
    state->dictTransitionByName = {};
    states.push_back(state);
}

bool FsmGraph::IsNameFree(std::string_view name) const
{
    if (!FindState(name))
        return true;
    Log::Error("Can't add state because of the duplicate name: {}", name);
    return false;
}

FsmGraph::StatePtr FsmGraph::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : *found;
}

FsmGraph::StatePtr FsmGraph::FindState(std::int64_t id) const
{
    const auto found = std::ranges::find(states, id, &State::id);
    return found == states.end() ? nullptr : *found;
}

TransitionTable& FsmGraph::TableOf(State& state)
{
    return state.stateType == StateType::Any ? dictAnyTransitionByName : state.dictTransitionByName;
}

void FsmGraph::LogWrongType(const State& state, const std::type_info& wanted)
{
    Log::Error("{} state is not of type {}, correct type is {}", state.name, TypeName(wanted), TypeName(typeid(state)));
}

}
