#pragma once

#include <functional>

#include "base/math.h"
#include "engine/core/component.h"
#include "framework/pool/pool.h"

namespace bonko::inline Thudley {

/// A spinning coin that sets off in a random direction and curves in on a point.
class CoinFxMovement : public Component {
public:
    /// Units a second.
    float moveSpeed = 5;
    /// How quickly it turns towards its goal: from afar, and right at it. The second keeps it from circling.
    float rotateSpeed = 7;
    float rotateSpeedIncrease = 20;
    /// Turns a second.
    float modelRotateSpeed = 5;
    /// The child that spins.
    Ref<Object> model;
    float distanceToComplete = 0.5f;
    float distanceStartIncreaseRotateSpeed = 1;
    /// Where it goes on arrival; with none it is destroyed.
    Pool<CoinFxMovement> pool;

    /// The callback runs once the coin is back in its pool.
    void MoveToPos(Vec3 position, std::function<void()> onCompleted);
    float CalculateRotateSpeed() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Arrive();

    Vec3 destPos{0};
    std::function<void()> onCompleted;
    bool isMoving = false;
};

}
