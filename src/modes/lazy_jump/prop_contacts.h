#pragma once

#include <string_view>

namespace bonko {
class Collider;
class Object;
class Rigidbody;
}

// What the props of a level share: the tags that they answer to and the named effects that they set off.
namespace bonko::LazyJump {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kTargetTag = "Target";
inline constexpr std::string_view kFireTag = "Fire";
inline constexpr std::string_view kFailColliderTag = "FailCollider";

bool IsPlayer(const Collider& collider);
bool IsTarget(const Collider& collider);

/// The character's root body, while the launcher is there.
Rigidbody* CharacterRoot();

/// Plays the particle system of the object of that name, the prop's own first and else the scene's; none is no fault.
void PlayEffect(std::string_view name, Object* near = nullptr);

}
