/*
 * Steers a body by rewriting its velocity or adding forces. The single-axis setters read the
 * velocity and write it back whole, so the other axis is kept. FollowTarget works out an
 * acceleration and leaves it to AddForceLimitVelocity to apply it over the current step and cap
 * the speed.
 */
#include "framework/util/physics_body_2d_extension.h"

#include "engine/core/object.h"

namespace bonko::PhysicsBody2DExtension {
namespace {

constexpr float kBrakeBeyondDegrees = 45;

Vec2 PositionOf(const Rigidbody2D& body)
{
    return body.object().position();
}

}

void SetVelocityX(Rigidbody2D& body, float x)
{
    body.SetVelocity({x, body.velocity().y});
}

void SetVelocityY(Rigidbody2D& body, float y)
{
    body.SetVelocity({body.velocity().x, y});
}

void AddForceLimitVelocity(Rigidbody2D& body, Vec2 force, float maxVelocity)
{
    // The velocity is integrated by hand here, so the time span has to match the loop the call is
    // made from.
    const float seconds = Time::inPhysicsStep() ? Time::kPhysicsStep : Time::deltaTime();
    // The cap applies to the sum, so a body already faster than the limit is cut down to it at
    // once, even with no force.
    body.SetVelocity(ClampLength(body.velocity() + force * seconds, maxVelocity));
}

void VelocityYTowards(Rigidbody2D& body, float velY, float maxDelta)
{
    SetVelocityY(body, MoveTowards(body.velocity().y, velY, maxDelta));
}

void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upwardsModifier, ForceMode forceMode)
{
    const Vec2 away = PositionOf(body) - explosionPosition;
    const float distance = glm::length(away);
    // Also guards the division below: with a radius of 0, every distance returns here.
    if (distance >= explosionRadius)
        return;
    // Falls off in a straight line: a force of 100 with radius 4 is 75 at distance 1.
    const float strength = explosionForce * (1 - distance / explosionRadius);
    // At the very centre there is no direction away, so only the upward part acts.
    body.AddForce(Normalized(away) * strength + Vec2(0, upwardsModifier), forceMode);
}

void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       ForceMode forceMode)
{
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius, 0, forceMode);
}

void FollowTarget(Rigidbody2D& body, const Object& target, float maxFollowSpeed, float brakeMulti, float restrictRadius)
{
    const Vec2 velocity = body.velocity();
    const Vec2 toTarget = Vec2(target.position()) - PositionOf(body);
    // Inside the radius the heading is the velocity itself, so the angle below is zero and no
    // brake applies.
    const Vec2 heading = glm::length(toTarget) < restrictRadius ? velocity : toTarget;

    Vec2 acceleration = Normalized(heading) * maxFollowSpeed;
    // Pull alone would keep the old sideways motion and let the body circle the target. With a
    // brakeMulti of 2, a velocity of (3, 0) adds (-6, 0) to the acceleration.
    if (Angle(Vec3(velocity, 0), Vec3(heading, 0)) > kBrakeBeyondDegrees)
        acceleration -= velocity * brakeMulti;
    AddForceLimitVelocity(body, acceleration, maxFollowSpeed);
}

}
