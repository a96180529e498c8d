#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::LazyJump {

/// Bounces the character off along its up axis (named "collision…") or its forward axis (named "boxing…"); any
/// other name stops him dead.
class Trampoline : public Component, public ContactListener {
public:
    /// A hundredth of the speed given, in units per second.
    float bounceForce = 1000;
    /// Scaled game time.
    float lastTimeBounce = -999;
    float restTimeBounce = 0.05f;

private:
    void OnCollisionEnter(const Collision& collision) override;
    Vec3 Push() const;
};

/// Blows the character along `forceAxis` while he is in its stream.
class Fan : public Component, public ContactListener {
public:
    /// Units per second squared.
    float upForce = 30;
    Vec3 forceAxis{0, 1, 0};
    bool enter = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
};

}
