#pragma once

#include "engine/core/object.h"
#include "framework/fsm/component_state_behaviour.h"

namespace bonko::inline CharacterSystem {

/// A state script of the character, which knows the nearest `TOwner` on or above its object.
template <class TOwner>
class BonkoStateBehaviour : public ComponentStateBehaviour {
public:
    Ref<TOwner> Owner() const { return owner; }

protected:
    void OnCreate() override { owner = object().template GetInParent<TOwner>(); }

private:
    Ref<TOwner> owner;
};

}
