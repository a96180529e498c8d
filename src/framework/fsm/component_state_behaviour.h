#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline FsmSystem {

class FsmGraph;
class State;

inline namespace States {
class ComponentScriptState;
}

/// A state script: a component that gets the callbacks of the `ComponentScriptState` that lists it.
class ComponentStateBehaviour : public Component {
public:
    /// Both are null until that state is first entered.
    FsmGraph* Graph() const;
    std::shared_ptr<ComponentScriptState> BoundState() const { return boundState.lock(); }

    /// These do nothing unless the script's own state is current, so a timeline that ends late moves nothing.
    void Transition(std::shared_ptr<State> state);
    void Transition(std::string_view stateName);
    void SetTrigger(std::string_view trigger);
    void SetTriggerFinished();

    /// Once, even while disabled. The state's other callbacks come only while this is active and enabled.
    virtual void OnStateAwake() {}
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateLateUpdate() {}
    virtual void OnStateFixedUpdate() {}
    virtual void OnStateLateFixedUpdate() {}
    virtual void OnGraphPause() {}
    virtual void OnGraphResume() {}
    /// When it is bound, just before its awake.
    virtual void OnAddToState() {}
    /// For whoever takes a script out of a state; the framework never does.
    virtual void OnRemoveFromState() {}

protected:
    ComponentStateBehaviour() = default;

private:
    friend class States::ComponentScriptState;

    FsmGraph* GraphIfCurrent() const;

    std::weak_ptr<ComponentScriptState> boundState;
    bool isAwaken = false;
};

}
