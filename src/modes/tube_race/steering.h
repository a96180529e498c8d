#pragma once

#include "modes/tube_race/motion.h"

// The player's touch steering: a horizontal drag moves the vehicle across the tube, in flight it turns the vehicle.
namespace bonko::TubeRace {

/// The primary pointer in one frame, x in screen pixels.
struct PointerFrame {
    bool pressed = false;
    bool released = false;
    float x = 0;
};

/// The steering's state and rules; the scene component feeds it the pointer and turns the vehicle by its answers.
class Steering {
public:
    float releaseHardness = 1;
    float dragControl = 1;
    /// Degrees of yaw in flight per pixel of drag per second.
    float leftRightRotation = 9;
    bool permitControl = true;
    bool touched = false;
    float LastMouseX = 0;
    float currentMouseX = 0;
    float difference = 0;
    float targetDeviation = 0;
    float catchUpSpeed = 0;
    /// The body's roll in flight, within ±30 degrees.
    float targetRotation = 0;
    float finishDeviation = 0;
    int finalRank = 6;

    /// The first press starts the race. Gives the drag to turn by in flight, 0 on the path.
    float Update(Motion& vehicle, const PointerFrame& pointer, float dt);

    /// In flight: the yaw to turn by, degrees. Outside the rise it also rolls the body toward the drag.
    float FlyRotation(float mouseX, bool rising, float dt);
};

}
