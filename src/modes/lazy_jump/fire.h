#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::LazyJump {

/// A fire that dies down while the extinguisher sprays it, and goes out once its amount is spent.
class Fire : public Component {
public:
    float fireAmount = 3;
    /// Seconds between two squirts.
    float time = 0.25f;
    float val = 1;
    Ref<Object> fireOutParticle;
    Ref<Object> fireParticle;

    /// Starts or stops the squirts, a full `time` from now.
    void StopFire(bool stop);
    void DecreaseFire();

private:
    RoutineHandle squirts;
    bool out = false;
};

/// The spray on the character's hand.
class FireExtinguisher : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}
