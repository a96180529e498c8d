#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::TubeRace {

/// A ramp's trigger: it launches the vehicles it lets jump, even inside a no-fly zone.
class PlayerJump : public Component, public ContactListener {
public:
    bool canPlayerJump = true;
    bool canAiJump = true;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
