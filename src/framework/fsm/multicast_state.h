#pragma once

#include "framework/fsm/state.h"

namespace bonko::inline Vorlan::inline FsmSystem::inline States {

/// A state that invokes a list of listeners for each of its callbacks.
template <class Listeners>
class MulticastState : public State {
public:
    void OnStateAwake() override { onStateAwake.Invoke(); }
    void OnStateEnter() override { onStateEnter.Invoke(); }
    void OnStateExit() override { onStateExit.Invoke(); }
    void OnStateUpdate() override { onStateUpdate.Invoke(); }
    void OnStateLateUpdate() override { onStateLateUpdate.Invoke(); }
    void OnStateFixedUpdate() override { onStateFixedUpdate.Invoke(); }
    void OnStateLateFixedUpdate() override { onStateLateFixedUpdate.Invoke(); }
    void OnGraphPause() override { onGraphPause.Invoke(); }
    void OnGraphResume() override { onGraphResume.Invoke(); }

    Listeners onStateAwake;
    Listeners onStateEnter;
    Listeners onStateExit;
    Listeners onStateUpdate;
    Listeners onStateLateUpdate;
    Listeners onStateFixedUpdate;
    Listeners onStateLateFixedUpdate;
    Listeners onGraphPause;
    Listeners onGraphResume;
};

}
