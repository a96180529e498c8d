#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::HideAndSeek::Camera {

/// Keeps the camera over the player's unit, at the offset it had when given its target, within `Radius` of the
/// world origin, and changes its field of view.
class CameraFollower : public bonko::Component {
public:
    Ref<Object> player;
    float lerpFactor = 6;
    float Radius = 50;
    /// Seconds of a full change of zoom.
    float ZoomDuration = 0.6f;

    void ResetToDefaultPosition();
    /// None disables the follower.
    void SetTarget(Ref<Object> target);
    /// Over `ZoomDuration` × `duration`; at once for a duration of about 0.
    void ZoomTo(float zoom, float duration);
    float Zoom() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void SetZoom(float zoom);

    Vec3 difference{0};
    Vec3 _clampedPosition{0};
    Vec3 _defaultPosition{0};
};

}
