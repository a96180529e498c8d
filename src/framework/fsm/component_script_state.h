#pragma once

#include <vector>

#include "framework/fsm/component_state_behaviour.h"
#include "framework/fsm/state.h"

namespace bonko::inline Vorlan::inline FsmSystem::inline States {

/// A state that passes its callbacks on to state scripts. It binds them at its first entry; a script serves one state.
class ComponentScriptState : public State {
public:
    static constexpr std::string_view fn_listBehaviour = "listBehaviour";

    /// The first script that is a `T`, or none.
    template <class T>
    Ref<T> GetBehaviour() const
    {
        for (const Ref<ComponentStateBehaviour>& behaviour : listBehaviour) {
            if (const Ref<T> match = behaviour.template As<T>())
                return match;
        }
        return {};
    }

    void OnStateAwake() override;
    void OnStateEnter() override { Forward(&ComponentStateBehaviour::OnStateEnter); }
    void OnStateExit() override { Forward(&ComponentStateBehaviour::OnStateExit); }
    void OnStateUpdate() override { Forward(&ComponentStateBehaviour::OnStateUpdate); }
    void OnStateLateUpdate() override { Forward(&ComponentStateBehaviour::OnStateLateUpdate); }
    void OnStateFixedUpdate() override { Forward(&ComponentStateBehaviour::OnStateFixedUpdate); }
    void OnStateLateFixedUpdate() override { Forward(&ComponentStateBehaviour::OnStateLateFixedUpdate); }
    void OnGraphPause() override { Forward(&ComponentStateBehaviour::OnGraphPause); }
    void OnGraphResume() override { Forward(&ComponentStateBehaviour::OnGraphResume); }

    std::vector<Ref<ComponentStateBehaviour>> listBehaviour;

private:
    void BindBehaviours();
    void LogErrorAddBehaviour(const ComponentStateBehaviour& behaviour) const;
    void Forward(void (ComponentStateBehaviour::*hook)());
};

}
