#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko {
class BoxCollider;
}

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

/// The spray on the character's hand. It works on a fire within its reach only while no scenery stands between the hand
/// and some part of the flames, so that a fire behind a wall cannot be put out from outside it.
class FireExtinguisher : public Component, public ContactListener {
private:
    /// A fire whose zone the reach touches, and whether the spray gets to it.
    struct InReach {
        Ref<Fire> fire;
        Ref<BoxCollider> zone;
        bool spraying = false;
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    bool Sees(const BoxCollider& zone, const Fire& fire) const;
    void Aim(InReach& reach);

    std::vector<InReach> inReach;
};

}
