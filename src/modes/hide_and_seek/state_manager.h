#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/util/one_listener.h"
#include "modes/hide_and_seek/injection.h"
#include "modes/hide_and_seek/safe_invoke.h"

namespace bonko::HideAndSeek::Core {

/// One state of a `StateManager`: the mode's, a player's or an AI unit's. Its collaborators are injected each
/// time it is entered.
class State : public Injection::Injectable {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// The state's full name, for the log: "HideAndSeek.States.GameLoadState".
    virtual std::string_view Name() const = 0;
    void Inject(Injection::Injector&) override {}
};

/// Keeps one current state. A state asked for by type is made once and reused on every later visit, keeping its
/// fields; it is injected again each time.
template <class T>
class StateManager : public Injection::Injectable {
public:
    StateManager() { _statesMap.reserve(10); }
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;
    ~StateManager() override = default;

    void Inject(Injection::Injector& injector) override { injector.Fill(_injector); }

    template <class S>
    void SwitchToState()
    {
        std::unique_ptr<T>& slot = _statesMap[typeid(S)];
        if (!slot)
            slot = std::make_unique<S>();
        T* state = slot.get();
        _injector->Inject(state);
        SetCurrent(state);
    }

    /// A state made by the caller: injected and made current, but not kept for a later visit by type.
    void SwitchToState(std::unique_ptr<T> state)
    {
        T* raw = state.get();
        _loose.push_back(std::move(state));
        _injector->Inject(raw);
        SetCurrent(raw);
    }

    T* Current() const { return _state; }

    /// Disposes the current state, if any, and leaves none; no log, no event.
    void Dispose()
    {
        if (T* state = std::exchange(_state, nullptr))
            state->Dispose();
    }

    /// Called with the state that is current after each change.
    OneListener<T*> CHANGE_STATE;

protected:
    /// A state may switch again from inside its `Initialize`; that inner change runs to its end first, and the
    /// event then names whichever state is current.
    void SetCurrent(T* next)
    {
        if (_state)
            _state->Dispose();
        _state = next;
        Utils::Log::Info(std::string("Change state ").append(next->Name()));
        next->Initialize();
        CHANGE_STATE.Invoke(_state);
    }

private:
    Injection::Injector* _injector = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<T>> _statesMap;
    /// States handed in by callers; they live as long as the manager, since a current one may still be running.
    std::vector<std::unique_ptr<T>> _loose;
    T* _state = nullptr;
};

}
