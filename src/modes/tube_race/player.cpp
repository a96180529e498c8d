/*
 * Turns the pointer into steering once a frame: the update hands the press, release and x position
 * to the steering, which works on the vehicle's motion, and in flight the drag it returns yaws the
 * root and the steering's target rolls the body. A pause set by DisallowControl runs down first,
 * in unscaled time.
 */
#include "modes/tube_race/player.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/race_press.h"

namespace bonko::TubeRace {
namespace {

constexpr float kPauseSeconds = 0.35f;
/// Degrees a wheel turns per unit of speed and second.
constexpr float kWheelTurn = 20;

}

void Player::DisallowControl()
{
    steering.permitControl = false;
    pausedFor = kPauseSeconds;
}

void Player::RotateWheel()
{
    if (!_movements)
        return;
    // At speed 30 and a 0.02 s frame this gives 20 * 30 * 0.02 = 12 degrees.
    const float degrees = kWheelTurn * _movements->motion.speed * Time::deltaTime();
    for (const Ref<Object>& wheel : {WheelFrontLeft, WheelFrontRight, WheelBackLeft, WheelBackRight})
        if (wheel)
            wheel->RotateLocal({degrees, 0, 0});
}

void Player::OnUpdate()
{
    if (!_movements)
        return;
    if (pausedFor > 0) {
        pausedFor -= Time::unscaledDeltaTime();
        if (pausedFor <= 0)
            steering.permitControl = true;
    }
    const float dt = Time::deltaTime();
    PathFollower& vehicle = *_movements;
    const PointerFrame pointer{
        .pressed = PressedOnRace(), .released = Input::pointerUp(), .x = Input::pointerPosition().x};
    // Read before the steering runs, so the turn below goes by the state the frame began with.
    const bool flying = !vehicle.motion.onPath;
    const float drag = steering.Update(vehicle.motion, pointer, dt);
    if (!flying || !steering.permitControl || vehicle.motion.isfinish)
        return;
    Object& root = vehicle.object();
    root.SetRotation(root.rotation() * AngleAxis(steering.FlyRotation(drag, vehicle.rising(), dt), kUp));
    if (vehicle.Car && !vehicle.rising()) {
        // Only the roll is replaced; pitch and yaw go back as read.
        const Vec3 angles = EulerAngles(vehicle.Car->localRotation());
        vehicle.Car->SetLocalEulerAngles({angles.x, angles.y, -steering.targetRotation});
    }
}

}
