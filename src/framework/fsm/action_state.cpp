/*
 * Registering hands back the state itself, so calls chain; nothing here takes a callback out
 * again.
 */
#include "framework/fsm/action_state.h"

namespace bonko::inline Vorlan::inline FsmSystem::inline States {

void ActionList::Add(Action action)
{
    // An empty std::function would throw when invoked and keep those after it from running.
    if (action)
        actions.push_back(std::make_unique<Action>(std::move(action)));
}

void ActionList::Invoke() const
{
    // The count is read once: if the first of two callbacks adds a third, this call still runs
    // two.
    for (size_t index = 0, count = actions.size(); index < count; ++index)
        (*actions[index])();
}

ActionState& ActionState::RegisterOnStateEnter(ActionList::Action action)
{
    onStateEnter.Add(std::move(action));
    return *this;
}

ActionState& ActionState::RegisterOnStateExit(ActionList::Action action)
{
    onStateExit.Add(std::move(action));
    return *this;
}

ActionState& ActionState::RegisterOnStateUpdate(ActionList::Action action)
{
    onStateUpdate.Add(std::move(action));
    return *this;
}

}
