/*
 * Turns a horizontal drag into a place across the tube while on the path, and into yaw and roll
 * off it. Update takes in the press and release first, then settles the finish, the wait for the
 * start and the steering, in that order. Off the path it returns the frame's drag, the input for
 * FlyRotation, while targetDeviation and targetRotation carry over between frames.
 */
#include "modes/tube_race/steering.h"

#include <algorithm>

namespace bonko::TubeRace {
namespace {

constexpr float kMaxSteeredDeviation = 0.98f;
constexpr float kMaxFlightRoll = 30;

}

float Steering::Update(Motion& vehicle, const PointerFrame& pointer, float dt)
{
    // The share of the gap closed per second: 12 at a speed of 36, but 10 below 30 and 15 above
    // 45.
    catchUpSpeed = std::clamp(vehicle.speed / 3, 10.0f, 15.0f);
    if (pointer.pressed) {
        vehicle.isStart = true;
        // Makes the first drag of a touch zero, so that pressing elsewhere on the screen does not
        // jerk the vehicle.
        LastMouseX = pointer.x;
        touched = true;
    }
    if (pointer.released)
        touched = false;

    if (vehicle.isfinish) {
        targetDeviation = Lerp(targetDeviation, finishDeviation, dt * releaseHardness * 0.5f);
        vehicle.deviation = targetDeviation;
        return 0;
    }
    if (!vehicle.isStart)
        return 0;

    difference = 0;
    if (touched) {
        difference = pointer.x - LastMouseX;
        currentMouseX = LastMouseX = pointer.x;
    }
    // The drag is already consumed here, so movement made while control is withheld does not
    // arrive later as one jump.
    if (!permitControl)
        return 0;
    if (vehicle.onPath && touched) {
        targetRotation = 0;
        targetDeviation =
            std::clamp(targetDeviation + difference * dragControl * dt, -kMaxSteeredDeviation, kMaxSteeredDeviation);
        vehicle.deviation = Lerp(vehicle.deviation, targetDeviation, catchUpSpeed * dt);
    } else {
        // Let go, or in the air: the vehicle slides back toward the centre.
        targetDeviation = Lerp(targetDeviation, 0.0f, dt * releaseHardness);
        vehicle.deviation = targetDeviation;
    }
    return vehicle.onPath ? 0 : difference;
}

float Steering::FlyRotation(float mouseX, bool rising, float dt)
{
    const float yaw = leftRightRotation * mouseX * dt;
    if (rising)
        return yaw;
    if (mouseX == 0)
        targetRotation = Lerp(targetRotation, 0.0f, releaseHardness * dt);
    else
        targetRotation += releaseHardness * mouseX * dt;
    targetRotation = std::clamp(targetRotation, -kMaxFlightRoll, kMaxFlightRoll);
    return yaw;
}

}
