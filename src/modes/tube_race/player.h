#pragma once

#include "engine/core/component.h"
#include "modes/tube_race/steering.h"

namespace bonko::TubeRace {

class PathFollower;

/// The touch steering of the player's vehicle, in the update pass: the first press starts the race, a drag moves the
/// vehicle across the tube, and in flight turns it and rolls its body.
class Player : public Component {
public:
    Ref<PathFollower> _movements;
    Steering steering;
    /// Wheels of a vehicle that has them; the tubes have none.
    Ref<Object> WheelFrontLeft, WheelFrontRight, WheelBackLeft, WheelBackRight;

    /// Pauses the steering for a moment of real time, as a take-off does.
    void DisallowControl();
    /// Rolls the wheels one frame at the vehicle's speed.
    void RotateWheel();

private:
    void OnUpdate() override;

    float pausedFor = 0;
};

}
