#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/fsm/multicast_state.h"

namespace bonko::inline Vorlan::inline FsmSystem::inline States {

/// Callbacks in the order they were added. One that throws ends the call; one added during it waits for the next.
class ActionList {
public:
    using Action = std::function<void()>;

    void Add(Action action);
    void Invoke() const;

private:
    /// Each in a box of its own, so that it stays put while it adds another.
    std::vector<std::unique_ptr<Action>> actions;
};

/// The state of graphs that are built in code. Its callbacks may capture the component that holds the graph:
///
///     graph.AddNormalState<ActionState>("idle")->RegisterOnStateEnter([this] { ... }).RegisterOnStateExit(...);
class ActionState : public MulticastState<ActionList> {
public:
    ActionState& RegisterOnStateEnter(ActionList::Action action);
    ActionState& RegisterOnStateExit(ActionList::Action action);
    ActionState& RegisterOnStateUpdate(ActionList::Action action);
};

}
