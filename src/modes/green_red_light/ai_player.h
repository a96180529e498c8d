#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko {
class Animator;
class BoxCollider;
class Rigidbody;
}

namespace bonko::SquidGame {

class PlayerController;
class enemCtr;

/// A runner of the computer's. It runs on green and freezes on red, but at each red light one in three keeps moving
/// and is shot; at the end of the countdown all who are left are.
class aiplayer : public Component, public ContactListener {
public:
    Ref<PlayerController> pc;
    Ref<enemCtr> ec;
    /// Units a second.
    float speed = 3;
    bool firsttime = false;
    /// The speed of its running animation.
    float a = 1;
    bool die = false;
    /// This red light has been dealt with.
    bool onetime = false;
    bool win = false;
    /// Cries out in the higher voice when hit.
    bool femal = false;
    Ref<Rigidbody> rigidbody;
    Ref<BoxCollider> boxCollider;
    Ref<Animator> animator;

private:
    static constexpr int kIdles = 5;
    static constexpr float kHitDelaySeconds = 0.1f;
    static constexpr float kRemainsSeconds = 7;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void RunOnGreen();
    Routine stayordie();
};

}
