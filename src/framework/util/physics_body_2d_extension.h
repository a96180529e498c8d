#pragma once

#include "engine/physics/rigidbody_2d.h"

/// Steers a 2D body by its velocity. What acts over time uses the frame's scaled step, or the physics step in one.
namespace bonko::PhysicsBody2DExtension {

void SetVelocityX(Rigidbody2D& body, float x);
void SetVelocityY(Rigidbody2D& body, float y);
/// Accelerates, whatever the mass, up to a top speed.
void AddForceLimitVelocity(Rigidbody2D& body, Vec2 force, float maxVelocity);
void VelocityYTowards(Rigidbody2D& body, float velY, float maxDelta);

/// Pushes away from a point, less and less up to the radius. The upward part does not fall off.
void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upwardsModifier, ForceMode forceMode);
void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       ForceMode forceMode);

/// Accelerates towards the target and brakes while heading elsewhere. Within `restrictRadius` it keeps its heading.
void FollowTarget(Rigidbody2D& body, const Object& target, float maxFollowSpeed, float brakeMulti,
                  float restrictRadius = 0);

}
