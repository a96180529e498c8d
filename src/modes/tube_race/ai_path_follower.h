#pragma once

#include "modes/tube_race/follower.h"
#include "modes/tube_race/tuning.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::TubeRace {

/// An opponent's vehicle on the race path. It moves as the player's does, but its flight is a tween and its landing
/// sets it back in the tube's centre without a boost. It starts on the player's first press.
class AIPathFollower : public PathFollowerBase {
public:
    AIPathFollower() : PathFollowerBase(EndOfPath::Stop, Defaults(), false) {}

    /// The flame shown for a while after the vehicle is thrown off the wall.
    Ref<ParticleSystem> fire;

    /// Off the wall, or rammed during the player's boost: thrown sideways and ahead.
    void StartFly();
    /// Off a ramp: straight ahead.
    void StartFlyRamp();
    /// Back in the centre of the tube at the travelled distance.
    void Land();
    /// A stepped rise like the player's take-off, instead of the thrown one; no scene asks for it.
    void MakePlayerFly();

private:
    static Motion Defaults();

    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void ShowFire(bool shown);

    /// Levels the vehicle and throws its body along its right and forward axes, scaled by these, and up.
    void Fly(float sideways, float ahead);
    Routine SteppedRise();
    void OnPathStep(float dt);
    void FallStep(float dt);
};

}
