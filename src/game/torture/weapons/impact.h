#pragma once

#include "base/math.h"
#include "framework/pool/pool.h"

namespace bonko {
class Collider;
class ParticleSystem;
struct Collision;
}

/// The steps that every kind of hit is made of.
namespace bonko::inline Thudley::inline WeaponSystem::Impact {

/// Hurts the `IDamageable` that the collider belongs to. False when there is none.
bool Damage(const Collider& touched, float damage);
/// Changes the speed of the touched body, if any, at the point of contact.
void Push(const Collision& contact, Vec3 velocityChange);
/// Plays an effect from the pool, to which it returns by itself.
void Show(const Pool<ParticleSystem>& effects, Vec3 position);
/// Tells the game of a hit that did damage.
void Report(float damage, int coinReward, Vec3 position);

}
