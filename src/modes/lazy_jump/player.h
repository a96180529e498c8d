#pragma once

#include <vector>

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/physics/force_mode.h"

namespace bonko {
class ParticleSystem;
class Rigidbody;
}

namespace bonko::LazyJump {

/// Flings the character towards where the finger lifts, each time it lifts, for as long as this is enabled.
class Player : public Component {
public:
    /// The launch's impulse.
    float force = 10;
    Ref<ParticleSystem> JumpParticle;
    Ref<Rigidbody> rb;
    bool active = true;
    /// The bodies of this object and of all its children.
    std::vector<Ref<Rigidbody>> listAllRigidbody;

    /// The scene's launcher, if it has one.
    static Ref<Player> Find();

    void AddForceAllRigidbody(Vec3 force, ForceMode forceMode);
    void AddForceAllRigidbodyFromZeroVelocity(Vec3 force, ForceMode forceMode);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Launch();
};

}
