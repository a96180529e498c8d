#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace bonko::inline Vorlan::inline FsmSystem {

class State;

enum class GraphActionQueueType { None, Transition, Start, Stop, Pause, Resume, Restart, AddRemove };

/// What a graph was asked for in the middle of another operation. There is room for one request and one batch of
/// building actions, in either order; anything more is dropped with a warning.
class PendingOperations {
public:
    /// A start, stop, pause, resume or restart.
    void Enqueue(GraphActionQueueType operation);
    void EnqueueTransition(std::shared_ptr<State> target);
    void EnqueueAddRemove(std::function<void()> action);

    /// Removes the oldest operation; `None` when there is none.
    GraphActionQueueType TakeNext();
    std::shared_ptr<State> TakeTransitionTarget() { return std::move(stateForTransitionQueue); }
    void RunAddRemoveBatch();

private:
    bool Place(GraphActionQueueType operation);

    GraphActionQueueType graphActionQueue1 = GraphActionQueueType::None;
    GraphActionQueueType graphActionQueue2 = GraphActionQueueType::None;
    std::shared_ptr<State> stateForTransitionQueue;
    std::vector<std::function<void()>> addRemoveActionQueue;
};

}
