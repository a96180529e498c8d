#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::TubeRace {

/// The ground beneath the tube: the player's vehicle wrecks on it and the race is lost. Opponents are ignored.
class Ground : public Component, public ContactListener {
public:
    /// Raised once the player's vehicle has stopped, to open the lost screen.
    std::function<void()> onWreck;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

}
