#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::inline CameraSystem {

/// Follows its target at an offset, closing a share of the distance each physics step.
class FlappyCamera : public Component {
public:
    Ref<Object> target;
    /// The share of the distance closed each second, roughly.
    float followSpeed = 5;
    Vec3 followOffset{0};

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

}
