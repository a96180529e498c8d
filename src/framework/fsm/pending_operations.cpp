#include "framework/fsm/pending_operations.h"

#include "base/log.h"

namespace bonko::inline Vorlan::inline FsmSystem {
namespace {

using enum GraphActionQueueType;

constexpr std::array kOperationNames{"None", "Transition", "Start", "Stop", "Pause", "Resume", "Restart", "AddRemove"};

}

void PendingOperations::Enqueue(GraphActionQueueType operation)
{
    if (!Place(operation))
        Log::Warning("Cannot execute more {}Graph", kOperationNames[static_cast<size_t>(operation)]);
}

void PendingOperations::EnqueueTransition(std::shared_ptr<State> target)
{
    if (Place(GraphActionQueueType::Transition))
        stateForTransitionQueue = std::move(target);
    else
        Log::Warning("Cannot execute more Transition");
}

void PendingOperations::EnqueueAddRemove(std::function<void()> action)
{
    // Both slots are only ever taken when one of them is the batch, so there is always room.
    if (graphActionQueue1 == None)
        graphActionQueue1 = AddRemove;
    else if (graphActionQueue1 != AddRemove)
        graphActionQueue2 = AddRemove;
    addRemoveActionQueue.push_back(std::move(action));
}

GraphActionQueueType PendingOperations::TakeNext()
{
    return std::exchange(graphActionQueue1, std::exchange(graphActionQueue2, None));
}

void PendingOperations::RunAddRemoveBatch()
{
    for (const auto& action : std::exchange(addRemoveActionQueue, {}))
        action();
}

bool PendingOperations::Place(GraphActionQueueType operation)
{
    if (graphActionQueue1 == None)
        graphActionQueue1 = operation;
    else if (graphActionQueue1 == AddRemove && graphActionQueue2 == None)
        graphActionQueue2 = operation;
    else
        return false;
    return true;
}

}
