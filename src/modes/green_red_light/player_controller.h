#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko {
class Animator;
class BoxCollider;
class Rigidbody;
inline namespace Vorlan {
inline namespace InputSystem {
class Joystick;
}
}
}

namespace bonko::SquidGame {

/// The player's runner, steered by the joystick: it runs while the handle is off centre and stands while it is
/// centred. It is caught if it moves while the watcher watches, and shot half a second later.
class PlayerController : public Component, public ContactListener {
public:
    /// Whether any runner may be moved; set on the first frame.
    static bool& canMove();

    Ref<Rigidbody> thisRigidbody;
    Ref<BoxCollider> boxCollider;
    Ref<Joystick> joystick;
    Ref<Animator> animator;
    /// Times the physics step gives the speed in units a second.
    float moveSpeed = 200;
    /// The field's half width and half length.
    float maxX = 9;
    float maxZ = 70;
    /// The finger is moving it.
    bool move = false;
    /// Play has started.
    bool GmRun = false;
    /// Caught.
    bool die = false;
    /// Caught because the countdown ran out rather than for moving on red.
    bool outOfTime = false;
    /// Shot: it can no longer be moved.
    bool chwya = false;
    bool win = false;

    void Move();

private:
    static constexpr float kShotDelaySeconds = 0.5f;
    static constexpr float kHitDelaySeconds = 0.1f;
    static constexpr int kTargetFrameRate = 60;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool HasControl() const { return (GmRun && !die && !win) || (die && !chwya); }
    /// Where the joystick sends it, on the ground; zero while the handle is centred.
    Vec3 Steering() const;
    void FollowFinger();
    Routine dieplayer();
    void winplayer();
};

}
