/*
 * Turns world points into places on the screen and back, and supplies the matrices and rays that
 * match. Half the view's size at a distance is the shared measure: points are divided by it on the
 * way out and multiplied by it on the way in. The lens shift and the shake are added after that,
 * and so are taken off first on the way back. Enabling a camera enters it in the roster that the
 * lookups read.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/render/roster.h"

namespace bonko {
namespace {

/// Keeps a view from having no size, as it would at the camera's own position.
constexpr float kSmallestHalfView = 1e-6f;

}

Ref<Camera> Camera::Main()
{
    const std::vector<Camera*>& cameras = Roster<Camera>::all();
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::depth);
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras = Roster<Camera>::all();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::aspect() const
{
    return Screen::width() / Screen::height();
}

// Callers divide by this, so a size near zero is replaced. In perspective, a point behind the
// camera gives a negative size, whose sign is kept. At 60 degrees and a distance of 10, the height
// is about 5.77.
Vec2 Camera::HalfView(float distance) const
{
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return Vec2(aspect(), 1) * (std::abs(height) < kSmallestHalfView ? kSmallestHalfView : height);
}

Mat4 Camera::projection() const
{
    return Projection(pictureShift());
}

Mat4 Camera::steadyProjection() const
{
    return Projection(lensShift);
}

IVec2 Camera::shakePixels() const
{
    const float height = Screen::viewport().size().y;
    // Held first and rounded last: on a viewport 1000 pixels high, a shake of 0.2 becomes 0.05,
    // which is 50 pixels.
    return IVec2(glm::round(glm::clamp(shake, -kLargestShake, kLargestShake) * height));
}

Vec2 Camera::pictureShift() const
{
    return lensShift + Vec2(shakePixels()) / glm::max(Screen::viewport().size(), Vec2(1));
}

Mat4 Camera::Projection(Vec2 shift) const
{
    const Vec2 half = HalfView(nearClipPlane);
    // The shift comes after the lens, where it is multiplied by w, so the perspective divide
    // leaves it equal at every depth.
    const Mat4 lens = orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                          : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearClipPlane, farClipPlane);
    // The screen spans 2 in clip space.
    return glm::translate(Mat4(1), Vec3(2.0f * shift, 0)) * lens;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 local = object().InverseTransformDirection(world - object().position());
    return {Vec2(local) / HalfView(local.z) * 0.5f + 0.5f + pictureShift(), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return WorldToViewportPoint(world) * Vec3(Screen::size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Vec3 local(((Vec2(viewport) - pictureShift()) * 2.0f - 1.0f) * HalfView(viewport.z), viewport.z);
    return object().position() + object().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(screen / Vec3(Screen::size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    // Orthographic rays are all parallel; perspective ones lean by the half view at distance 1.
    const Vec3 local = orthographic ? kForward : Vec3(((viewport - pictureShift()) * 2.0f - 1.0f) * HalfView(1), 1);
    return {ViewportToWorldPoint({viewport, nearClipPlane}), object().TransformDirection(glm::normalize(local))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    return ViewportPointToRay(screen / Screen::size());
}

void Camera::OnEnable()
{
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable()
{
    Roster<Camera>::Leave(*this);
}

}
