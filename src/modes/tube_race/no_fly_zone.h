#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::TubeRace {

/// A stretch of track where the vehicles ride the wall without being thrown off it: before the finish, say.
class NoFlyManager : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}
