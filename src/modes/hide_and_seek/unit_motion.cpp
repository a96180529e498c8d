/*
 * Computes yaw and ground movement from plain values; yaw is in degrees, 0 facing +z and 90 facing
 * +x.
 */
#include "modes/hide_and_seek/unit_motion.h"

#include <cmath>
#include <numbers>

#include "modes/hide_and_seek/utils.h"

namespace bonko::HideAndSeek {

namespace {

Vec2 Facing(float yaw)
{
    const float radians = yaw * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), std::cos(radians)};
}

}

PlayerStep StepPlayer(float yaw, Vec2 stick, float angleLerpFactor, float speed, float deltaTime)
{
    // The stick is read in the unit's own frame and turned back, so its length is the deflection.
    const Vec2 forward = Facing(yaw), right{forward.y, -forward.x};
    const Vec2 m = forward * stick.y + right * stick.x;
    const float deflection = glm::length(m);
    const float target = std::atan2(stick.x, stick.y) * 180.0f / std::numbers::pi_v<float>;
    // The share of a quarter turn still to make: 45° off gives 0.5 and so half the speed.
    const float k = Clamp01(std::abs(DeltaAngle(yaw, target)) / 90.0f);
    // A centred stick has deflection 0, so the yaw holds even though atan2(0, 0) makes the target
    // 0.
    const float newYaw = LerpAngle(yaw, target, angleLerpFactor * deltaTime * deflection * deflection);
    return {newYaw, Facing(newYaw) * ((1 - k) * speed * deflection * deltaTime)};
}

Turn::Turn(float startYaw, float angle, float degreesPerSecond)
    : startYaw(startYaw), angle(angle), duration(std::abs(angle) / degreesPerSecond)
{}

float Turn::YawAt(float elapsed) const
{
    // A turn of 0 has duration 0, which must not be divided by.
    const float t = duration > 0 ? Clamp01(elapsed / duration) : 1.0f;
    return startYaw + angle * t;
}

float YawToward(Vec2 position, Vec2 target)
{
    // GetAngle looks from the target back to the position: a target along +z gives -90, hence 360,
    // which faces +z.
    return 270.0f - Utilities::MathUtil::GetAngle(position, target);
}

}
