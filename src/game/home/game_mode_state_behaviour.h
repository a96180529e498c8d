#pragma once

#include <typeinfo>

#include "engine/core/object.h"
#include "framework/fsm/component_state_behaviour.h"
#include "game/home/game_mode.h"

namespace bonko {

/// A state script of a mode that is built as a state graph. With `TGameMode` it knows that mode by its own type.
template <class TGameMode = GameMode>
class GameModeStateBehaviour : public ComponentStateBehaviour {
public:
    /// The nearest mode on or above its object, or none.
    Ref<GameMode> Owner() const { return owner; }
    Ref<TGameMode> CastedOwner() const { return castedOwner; }

protected:
    /// Throws when the nearest mode is of another type.
    void OnCreate() override
    {
        owner = object().template GetInParent<GameMode>();
        castedOwner = owner.template As<TGameMode>();
        if (owner && !castedOwner)
            throw std::bad_cast();
    }

private:
    Ref<GameMode> owner;
    Ref<TGameMode> castedOwner;
};

}
