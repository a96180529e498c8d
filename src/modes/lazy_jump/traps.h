#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::LazyJump {

/// A floor of spikes or water: the character falls through it, and the camera lets him go.
class FailCollider : public Component, public ContactListener {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// A spinning blade that cuts once and throws the character at the camera.
class Saw : public Component, public ContactListener {
public:
    /// Units per second squared, towards the camera.
    float backForce = 400;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
