#pragma once

#include "engine/core/event.h"
#include "framework/fsm/multicast_state.h"

namespace bonko::inline Vorlan::inline FsmSystem::inline States {

/// A state whose callbacks raise events, for a prefab to wire to components of any lifetime.
class EditorEventState : public MulticastState<Event<>> {};

/// The same with only an enter and an exit event.
class EditorEventStateLite : public State {
public:
    void OnStateEnter() override { onStateEnter.Invoke(); }
    void OnStateExit() override { onStateExit.Invoke(); }

    Event<> onStateEnter;
    Event<> onStateExit;
};

/// Those two, and an event for every frame's update.
class EditorEventStateOneUpdate : public EditorEventStateLite {
public:
    void OnStateUpdate() override { onStateUpdate.Invoke(); }

    Event<> onStateUpdate;
};

}
