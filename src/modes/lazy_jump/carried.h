#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko {
class Rigidbody;
}

namespace bonko::LazyJump {

/// A ball that the character catches in a mitten and carries into the net.
class FootBall : public Component, public ContactListener {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// A board that the character lands on and rides, upright and stiff, wherever it rolls.
class SkateBoard : public Component, public ContactListener {
public:
    /// What the four hand joints were connected to.
    Ref<Rigidbody> Hand1L, Hand1R, Hand2L, Hand2R;
    /// What every other joint of the character was connected to.
    std::vector<Ref<Rigidbody>> rb;

private:
    void OnTriggerEnter(Collider& other) override;
    void Board(Object& character);
    void StandOnDeck(Object& character);
};

}
