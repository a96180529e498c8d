/*
 * Binds the listed scripts to this state on awake, wakes them, and from then on forwards each
 * callback to those that are enabled on an active object. Binding goes through the whole list
 * before the first script wakes, so a script can already reach its state and its siblings in its
 * awake. Null entries stay in the list and are skipped.
 */
#include "framework/fsm/component_script_state.h"

#include "base/log.h"
#include "engine/core/object.h"

// The list is walked by index throughout, since a script may change it.
namespace bonko::inline Vorlan::inline FsmSystem::inline States {

void ComponentScriptState::OnStateAwake()
{
    BindBehaviours();
    for (size_t index = 0; index < listBehaviour.size(); ++index) {
        ComponentStateBehaviour* script = listBehaviour[index].get();
        // The flag is set before the call, so a script that throws here is not woken again.
        if (script && !std::exchange(script->isAwaken, true))
            script->OnStateAwake();
    }
}

// Must run only once per state: a second run would find the scripts bound and erase them.
void ComponentScriptState::BindBehaviours()
{
    for (size_t index = 0; index < listBehaviour.size();) {
        ComponentStateBehaviour* script = listBehaviour[index].get();
        // A script listed twice is caught here too: its first entry has bound it by the time the
        // second is reached. The bond is weak, so a script whose former state is destroyed counts
        // as free.
        if (script && script->BoundState()) {
            LogErrorAddBehaviour(*script);
            listBehaviour.erase(listBehaviour.begin() + index);
            // The next script has moved into this slot, so the index stays.
            continue;
        }
        if (script) {
            script->boundState = std::static_pointer_cast<ComponentScriptState>(shared_from_this());
            Guarded([script] { script->OnAddToState(); });
        }
        ++index;
    }
}

void ComponentScriptState::LogErrorAddBehaviour(const ComponentStateBehaviour& behaviour) const
{
    if (behaviour.BoundState().get() == this)
        Log::Error("State '{}': Can't add behaviour again because it's already in this state", name);
    else
        Log::Error("State '{}': Can't add behaviour because it belongs to another state", name);
}

void ComponentScriptState::Forward(void (ComponentStateBehaviour::*hook)())
{
    for (size_t index = 0; index < listBehaviour.size(); ++index) {
        // Not `activeAndEnabled`: a graph may start before its scripts' own enabled hooks have run.
        ComponentStateBehaviour* script = listBehaviour[index].get();
        // Checked just before each call, so a script that disables a later one keeps this callback
        // from it.
        if (script && script->enabled() && script->object().activeInHierarchy())
            (script->*hook)();
    }
}

}
