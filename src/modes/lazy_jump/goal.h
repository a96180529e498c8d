#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace bonko::LazyJump {

/// The level's goal: a bed, a sofa, a bath or a net. In a level with fires, putting them all out wins instead.
class Win : public Component, public ContactListener {
public:
    Ref<Object> winParticle;
    /// Only a "Target" scores on a net.
    bool isFootBallNet = false;
    bool isFire = false;
    int fireCount = 0;
    int fireStopCount = 0;

    /// The scene's goal, if it has one.
    static Ref<Win> Find();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void GoalSequence();
};

}
