/*
 * Converts between screen points and a canvas's world, through its camera if it has one, and finds
 * where a ray meets a plane.
 */
#include "engine/gui/projection.h"

#include "engine/gui/canvas.h"
#include "engine/render/camera.h"

namespace bonko {

Ref<Camera> CanvasCameraOf(const Object& object)
{
    const Ref<Canvas> canvas = Canvas::Of(object);
    return canvas ? canvas->renderCamera() : nullptr;
}

Vec2 WorldToScreen(const Ref<Camera>& camera, Vec3 worldPoint)
{
    return Vec2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

Ray ScreenRay(const Ref<Camera>& camera, Vec2 screenPoint)
{
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
}

std::optional<Vec2> PointOnPlane(const Mat4& toWorld, const Ray& ray)
{
    // Solves origin + x * right + y * up = a point of the ray, by Cramer's rule.
    const Vec3 right(toWorld[0]), up(toWorld[1]);
    const float determinant = glm::dot(glm::cross(right, up), ray.direction);
    if (determinant == 0)
        return std::nullopt;
    // The ray direction's length is in both numerator and determinant, so it cancels. With axes of
    // length 2, an offset of (6, 4) and a ray straight along z, the determinant is 4 and the
    // result (12, 8) / 4 = (3, 2).
    const Vec3 offset = ray.origin - Vec3(toWorld[3]);
    return Vec2{glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)} /
           determinant;
}

}
