#pragma once

#include <optional>

#include "engine/core/component.h"
#include "framework/fsm/fsm_graph.h"

namespace bonko::inline Vorlan::inline FsmSystem {

/// Holds a graph that a prefab has authored, and starts, pauses and stops it with its own life.
class StateMachine : public Component {
public:
    enum class FirstStartGraphWhen { None, WhenCreated, FirstEnable, FirstFrame };
    enum class ActionWhenDisable { None, PauseGraph, StopGraph };

    /// Null when the prefab gave it none.
    FsmGraph* Graph() { return graph ? &*graph : nullptr; }

    /// As on the graph. Without one they do nothing.
    void StartGraph();
    void StopGraph();
    void PauseGraph();
    void ResumeGraph();
    void Transition(std::shared_ptr<State> state);
    void Transition(std::string_view stateName);
    void SetTrigger(std::string_view trigger);
    void SetTriggerFinished();
    template <class T = State>
    std::shared_ptr<T> GetState(std::string_view name)
    {
        return graph ? graph->GetState<T>(name) : nullptr;
    }
    std::shared_ptr<AnyState> GetAnyState(std::string_view name) { return GetState<AnyState>(name); }

    FirstStartGraphWhen firstStartGraphWhen = FirstStartGraphWhen::FirstFrame;
    /// Enabling undoes it.
    ActionWhenDisable actionWhenDisable = ActionWhenDisable::PauseGraph;
    /// The prefab fills in `graph.emplace()`. It must stay once the component is created.
    std::optional<FsmGraph> graph;
    bool useUpdate = true;
    bool useLateUpdate = false;
    bool useFixedUpdate = false;
    bool useLateFixedUpdate = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartGraphIf(FirstStartGraphWhen moment);

    bool firstEnable = true;
    ActionWhenDisable actionExecutedWhenDisable = ActionWhenDisable::None;
};

}
