#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::inline CameraSystem {

/// Follows its target at an offset, closing a share of the distance each physics step, and jumps to it when the
/// target was teleported.
class FlappyCamera : public Component {
public:
    Ref<Object> target;
    /// The share of the distance closed each second, roughly.
    float followSpeed = 5;
    Vec3 followOffset{0};
    /// Farther than this from where it should be along the ground, in world units, it jumps there rather than glides:
    /// the target was put back for a replay or a revive, behind where he drifted on under the popups, and a glide would
    /// sweep back over the course with him off the screen. In flight it trails by about a unit. Height is left out,
    /// since a framing may hold the camera back from the floor and the ceiling on purpose.
    float snapDistance = 5;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

}
