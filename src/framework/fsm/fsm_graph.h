#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/fsm/pending_operations.h"
#include "framework/fsm/state.h"

namespace bonko::inline Vorlan::inline FsmSystem {

enum class FsmGraphStatus { Stop, Running, Pause };
/// The operation that a graph is in the middle of.
enum class GraphActionFlag { None, Transitioning, Starting, Stopping, Pausing, Resuming };

/// A state machine of named states and triggers. Keep it in a component and register it with `FsmCenter`.
/// Misuse is logged, never thrown. What is asked for from inside a callback runs right after the current operation.
class FsmGraph {
public:
    using StatePtr = std::shared_ptr<State>;

    /// The names of the authored fields, for whatever writes a graph out.
    static constexpr std::string_view fn_listTransition = "listTransition";
    static constexpr std::string_view fn_listNormalState = "listNormalState";
    static constexpr std::string_view fn_listAnyState = "listAnyState";
    static constexpr std::string_view fn_listParallelState = "listParallelState";
    static constexpr std::string_view fn_stateIdSeq = "stateIdSeq";
    static constexpr std::string_view fn_transitionIdSeq = "transitionIdSeq";
    static constexpr std::string_view fn_entryStateId = "entryStateId";

    FsmGraph() = default;
    FsmGraph(const FsmGraph&) = delete;
    FsmGraph& operator=(const FsmGraph&) = delete;

    FsmGraphStatus status() const { return graphStatus; }
    /// Null while there is none.
    const StatePtr& CurrentState() const { return currentState; }
    /// Empty while there is none.
    std::string_view CurrentStateName() const { return currentState ? currentState->name : std::string_view(); }

    /// These return the state, or null when it is null or its name is taken.
    template <std::derived_from<State> T>
    std::shared_ptr<T> AddNormalState(std::shared_ptr<T> state)
    {
        return AddState(state, StateType::Normal) ? state : nullptr;
    }
    template <std::derived_from<AnyState> T>
    std::shared_ptr<T> AddAnyState(std::shared_ptr<T> state)
    {
        return AddState(state, StateType::Any) ? state : nullptr;
    }

    /// These make the state, and return it even when it could not be added.
    template <std::derived_from<State> T>
    std::shared_ptr<T> AddNormalState(std::string name, float x = 0, float y = 0)
    {
        return AddNewState<T>(std::move(name), {x, y}, StateType::Normal);
    }
    std::shared_ptr<AnyState> AddAnyState(std::string name, float x = 0, float y = 0);

    /// An empty target name makes a transition that leads nowhere.
    void AddTransition(std::string_view originStateName, std::string_view transitionName,
                       std::string_view targetStateName);
    /// Read at the next start.
    void SetEntryState(const StatePtr& state);
    void SetEntryState(std::string_view name);
    /// Only while stopped.
    void ClearGraph();

    /// Null when there is none of that name; a state of another class is also an error.
    StatePtr GetState(std::string_view name);
    template <std::derived_from<State> T>
    std::shared_ptr<T> GetState(std::string_view name)
    {
        const StatePtr state = GetState(name);
        auto typed = std::dynamic_pointer_cast<T>(state);
        if (state && !typed)
            LogWrongType(*state, typeid(T));
        return typed;
    }
    std::shared_ptr<AnyState> GetAnyState(std::string_view name) { return GetState<AnyState>(name); }

    /// Each does nothing when it does not fit the status.
    void StartGraph();
    void StopGraph();
    void PauseGraph();
    void ResumeGraph();
    void RestartGraph();

    /// Exits the current state and enters that one, even when they are the same. Only while running.
    void Transition(StatePtr target);
    /// An unknown name does nothing.
    void Transition(std::string_view name);
    /// Takes the current state's transition of that name, or else an any-state's.
    void SetTrigger(std::string_view trigger);
    void SetTriggerFinished() { SetTrigger(FsmSystem::Transition::finishedName); }

    /// The passes of `FsmCenter`. A state gets none in the frame, or physics step, in which it was entered.
    void UpdateGraph();
    void LateUpdateGraph();
    void FixedUpdateGraph();
    void LateFixedUpdateGraph();

    /// Brings the authored form below up to date with what was added in code.
    void OnBeforeSerialize();
    /// Nothing to do: the authored form is read at first use.
    void OnAfterDeserialize() {}

    /// The authored form, read at the graph's first use. It is the only source of parallel states.
    std::vector<FsmSystem::Transition> listTransition;
    std::vector<StatePtr> listNormalState;
    std::vector<StatePtr> listAnyState;
    std::vector<StatePtr> listParallelState;
    std::int64_t stateIdSeq = 0;
    std::int64_t transitionIdSeq = 0;
    std::int64_t entryStateId = State::emptyId;

private:
    using Callback = void (State::*)();

    template <class T>
    std::shared_ptr<T> AddNewState(std::string name, Vec2 position, StateType type)
    {
        auto state = std::make_shared<T>();
        state->name = std::move(name);
        state->position = position;
        AddState(state, type);
        return state;
    }

    void InitIfNot();
    void AdoptAuthored(std::vector<StatePtr>& list, StateType type);
    void Adopt(const StatePtr& state, StateType type);
    bool AddState(const StatePtr& state, StateType type);
    bool IsNameFree(std::string_view name) const;
    StatePtr FindTransitionEnd(std::string_view name, std::string_view role) const;
    StatePtr FindState(std::string_view name) const;
    StatePtr FindState(std::int64_t id) const;
    TransitionTable& TableOf(State& state);
    static void LogWrongType(const State& state, const std::type_info& wanted);

    bool isBusy() const { return graphActionFlag != GraphActionFlag::None; }
    bool DeferIfBusy(GraphActionQueueType operation);
    void StartGraphInternal();
    void StopGraphInternal();
    void ChangeStatus(GraphActionFlag flag, FsmGraphStatus status, Callback callback);
    void Enter(const StatePtr& state);
    bool TakeAnyTransition(std::string_view trigger);
    void RunUpdate(Callback callback, std::int64_t State::*stamp, std::int64_t counter);
    void EndOperation();
    void Perform(GraphActionQueueType operation);
    template <class Visit>
    void ForEachParallelState(Visit visit);

    /// Owns nothing: it lets states tell when their graph is gone.
    const std::shared_ptr<FsmGraph> self{this, [](FsmGraph*) {}};
    bool isInitialized = false;
    /// Every state in the order it was added. Graphs are small, so a scan beats a map.
    std::vector<StatePtr> states;
    TransitionTable dictAnyTransitionByName;

    FsmGraphStatus graphStatus = FsmGraphStatus::Stop;
    GraphActionFlag graphActionFlag = GraphActionFlag::None;
    StatePtr prevState;
    StatePtr currentState;
    /// Set only while the old state exits.
    StatePtr nextState;
    TransitionTable::Entry lastTransition;
    PendingOperations pending;
    bool handingQueue = false;
};

}
