#pragma once

#include "engine/core/component.h"

namespace bonko {
class Animator;
class ParticleSystem;
class TrailRenderer;
}

namespace bonko::TubeRace {

class PathFollowerBase;

/// What a rider shows of its vehicle's state, in the late pass: wings and their trails in flight, sparks on the wall
/// and a flash in bumps and landings, the boost's flame, dust on landing, speed streaks at the cap, and the flailing
/// pose in the air.
class RiderEffects : public Component {
public:
    Ref<PathFollowerBase> follower;
    Ref<Animator> animator;
    Ref<Object> WingLeft, WingRight;
    Ref<TrailRenderer> leftWingTrail, RightWingTrail;
    Ref<TrailRenderer> backLight1, backLight2;
    Ref<ParticleSystem> spark, dropspark, nos, dust;
    /// The player's only: streaks while at the cap.
    Ref<Object> warpEffect;

    /// Opens or folds the wings. Their trails follow an opening a moment later, and a fold at once.
    void WingActivity(bool open);
    /// Lights the bump sparks for so many seconds of real time, as a brush against another vehicle's side does.
    void FlashDropspark(float seconds);

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    void Land();
    void TakeOff();

    bool flying = false;
    bool wingsOpen = false;
    bool wasBumped = false;
};

}
