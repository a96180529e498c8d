#pragma once

#include "base/math.h"
#include "engine/core/ref.h"

#include <optional>

// Between the screen and the world of a canvas. No camera means an overlay, whose world units are screen units.
namespace bonko {

class Camera;
class Object;

/// The render camera of the canvas that an object is on; none for an overlay, or off any canvas.
Ref<Camera> CanvasCameraOf(const Object& object);

Vec2 WorldToScreen(const Ref<Camera>& camera, Vec3 worldPoint);
Ray ScreenRay(const Ref<Camera>& camera, Vec2 screenPoint);

/// Where a ray's line meets the xy plane of a space, in that space; none when the plane is edge on or scaled away.
std::optional<Vec2> PointOnPlane(const Mat4& toWorld, const Ray& ray);

}
