#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

/// An active object as the player meets it.
namespace bonko::playtest::OnScreen {

/// The middle of what shows of an interface object; for one in the world, where its collider's centre or else its
/// own is seen. None when it is behind the camera, or there is no camera.
std::optional<Vec2> Point(Object& object);
bool IsVisible(Object& object);
/// Whatever else a tap on it would land on.
Ref<Object> Cover(Object& object);
/// A tap would reach it, and it is not a locked control.
bool IsTappable(Object& object);
/// Its own label's text, or that of the first below it.
std::optional<std::string> Text(Object& object);

}
