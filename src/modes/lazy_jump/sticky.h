#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::LazyJump {

/// A pad of jam: the character sticks where he lands until he is flung again.
class Sticky : public Component, public ContactListener {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Turns its object about its own axes.
class Rotate : public Component {
public:
    Vec3 axis{0, 0, 1};
    /// Degrees per second.
    float speed = 90;

private:
    void OnUpdate() override;
};

}
