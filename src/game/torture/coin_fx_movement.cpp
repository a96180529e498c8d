/*
 * Flies a coin to a point by turning it a little each frame and moving it along its own forward
 * direction, which bends the path. `MoveToPos` starts the flight and `Arrive` ends it.
 */
#include "game/torture/coin_fx_movement.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bonko::inline Thudley {

void CoinFxMovement::MoveToPos(Vec3 position, std::function<void()> callback)
{
    destPos = position;
    onCompleted = std::move(callback);
    isMoving = true;
}

float CoinFxMovement::CalculateRotateSpeed() const
{
    const float distance = glm::distance(object().position(), destPos);
    // With the defaults this gives 7 at a distance of 1 and 13.5 at 0.5, so the turn tightens as
    // the coin closes in.
    return Lerp(rotateSpeedIncrease, rotateSpeed, distance / distanceStartIncreaseRotateSpeed);
}

void CoinFxMovement::OnEnable()
{
    const auto anyAngle = [] { return static_cast<float>(Random().Range(0, 360)); };
    object().SetEulerAngles({anyAngle(), anyAngle(), anyAngle()});
    // A coin from the pool still has the spin of its last flight.
    model->SetLocalRotation(kNoRotation);
}

void CoinFxMovement::OnUpdate()
{
    if (!isMoving)
        return;
    const float seconds = Time::deltaTime();
    Object& coin = object();
    model->RotateLocal({0, modelRotateSpeed * 360 * seconds, 0});
    coin.SetRotation(Slerp(coin.rotation(), LookRotation(destPos - coin.position()), CalculateRotateSpeed() * seconds));
    coin.TranslateLocal(kForward * moveSpeed * seconds);
    if (glm::distance(coin.position(), destPos) < distanceToComplete)
        Arrive();
}

void CoinFxMovement::Arrive()
{
    // The callback may well launch this very coin again.
    const auto callback = std::exchange(onCompleted, {});
    // Cleared before the callback, or a new `MoveToPos` made there would be stopped at once.
    isMoving = false;
    if (pool)
        pool.PutIn(this);
    else
        Destroy(object());
    if (callback)
        callback();
}

}
