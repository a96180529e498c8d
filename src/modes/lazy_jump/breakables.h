#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::LazyJump {

/// A loose brick that tumbles when the character knocks it, and crumbles on a fail floor.
class Brick : public Component, public ContactListener {
public:
    bool playFX = true;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// A thin wall that bursts when the character goes through it.
class Wall : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;

    /// Several of his colliders may enter in the step before the wall is gone: it bursts for the first.
    bool broken = false;
};

}
