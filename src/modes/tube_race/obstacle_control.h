#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko {
class Rigidbody;
}

namespace bonko::TubeRace {

/// A loose thing on the track: the first vehicle to hit it is slowed to a crawl and knocks it ahead; later hits only
/// push it. A landing boost runs the player through it at full speed.
class ObstacleControl : public Component, public ContactListener {
public:
    static constexpr float kSpeedAfterHit = 5;

    Ref<Rigidbody> rigidbody;
    bool collided = false;
    float minForce = 10;
    float currentSpeed = 0;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}
