/*
 * Eases its object after the player in the late update and tweens the main camera's field of view.
 * SetTarget fixes the offset that OnLateUpdate then keeps.
 */
#include "modes/hide_and_seek/view/camera_follower.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace bonko::HideAndSeek::Camera {

void CameraFollower::OnCreate()
{
    _defaultPosition = object().position();
}

void CameraFollower::ResetToDefaultPosition()
{
    object().SetPosition(_defaultPosition);
}

void CameraFollower::SetTarget(Ref<Object> target)
{
    SetEnabled(static_cast<bool>(target));
    player = target;
    if (!target)
        return;
    ResetToDefaultPosition();
    _clampedPosition = object().position();
    // Measured after the reset, so the offset comes from the default position and not from where
    // an earlier target left the camera.
    difference = target->position() - object().position();
}

void CameraFollower::ZoomTo(float zoom, float duration)
{
    // A zoom still running would go on writing the field of view against the new one.
    tween::Kill(this);
    if (std::abs(duration) < 1e-5f) {
        SetZoom(zoom);
        return;
    }
    tween::Value(this, Zoom(), zoom, ZoomDuration * duration, [this](float value) { SetZoom(value); });
}

float CameraFollower::Zoom() const
{
    const Ref<bonko::Camera> camera = bonko::Camera::Main();
    return camera ? camera->fieldOfView : 60;
}

void CameraFollower::SetZoom(float zoom)
{
    if (const Ref<bonko::Camera> camera = bonko::Camera::Main())
        camera->fieldOfView = zoom;
}

void CameraFollower::OnLateUpdate()
{
    if (!player)
        return;
    // The clamp stops a long frame from overshooting: 6 * 0.25 s = 1.5 becomes 1.
    const float share = std::clamp(lerpFactor * Time::deltaTime(), 0.0f, 1.0f);
    const Vec3 goal = player->position() - difference;
    Vec3 at = Lerp(object().position(), goal, share);
    // A point beyond `Radius` is eased back toward the sphere, not snapped onto it.
    _clampedPosition = glm::length(at) > Radius ? glm::normalize(at) * Radius : at;
    at = Lerp(at, _clampedPosition, share);
    object().SetPosition(at);
}

}
